/*
 * Runs the two endings as tasks that take the game scene's place. The Start phase resets an
 * ending's state and starts its tune; each later call goes through run_closing, which draws,
 * counts and at last swaps the task for the title.
 */
#include "scene/closing_scenes.h"

#include "actors/enemies.h"
#include "actors/gimmick_drawing.h"
#include "actors/shots.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_drawing.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "world/tile_drawing.h"

namespace {

struct ClosingScene {
  int counter;
  bool done;
};
ClosingScene game_over = {};
ClosingScene game_clear = {};

int game_clear_picture = platform::INVALID_HANDLE;

void start_tune(const char* path) {
  platform::play_music(path);
  platform::set_music_volume(settings.music_volume);
}

// The world as the game left it, without its characters: they have no part in how it ended.
void draw_frozen_world() {
  draw_debris();
  draw_gimmicks();
  draw_tiles();
  draw_enemies();
  draw_player();
  draw_shots();
  draw_hp_bar();
  draw_stamina_bar();
}

// Only the frame count ends a closing scene; no key shortens it.
void run_closing(ClosingScene& scene, int picture, int frames, TaskCallback task) {
  draw_frozen_world();
  platform::draw_picture(0, 0, picture, true);
  // A finished scene still draws if called again, but cannot push the title twice.
  if (scene.done) return;
  scene.counter += 1;
  // With 200 frames, counts 1 to 199 return here and count 200 hands over; the Start call is not
  // counted.
  if (scene.counter < frames) return;
  scene.done = true;
  remove_task(task);
  push_task(title_task);
  player.mode = PLAYER_MODE_NORMAL;
  platform::stop_music();
}

}  // namespace

void game_over_task(int phase) {
  if (phase == Start) {
    platform::stop_music();
    // This state outlives the scene: a done left true by an earlier game over would keep this one
    // from ending.
    game_over = {};
    start_tune(GAME_OVER_MUSIC);
    return;
  }
  run_closing(game_over, gameover_picture, GAME_OVER_FRAMES, game_over_task);
}

void game_clear_task(int phase) {
  if (phase == Start) {
    game_clear = {};
    // Loaded at each start, unlike the game-over picture, which the game's set-ups load.
    reload_picture(game_clear_picture, GAME_CLEAR_PICTURE);
    start_tune(GAME_CLEAR_MUSIC);
    return;
  }
  run_closing(game_clear, game_clear_picture, GAME_CLEAR_FRAMES, game_clear_task);
}

void start_game_over() {
  remove_task(game_scene_task);
  push_task(game_over_task);
}

void start_game_clear() {
  remove_task(game_scene_task);
  push_task(game_clear_task);
}
