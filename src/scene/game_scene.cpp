#include "scene/game_scene.h"

#include <algorithm>

#include "actors/enemies.h"
#include "actors/gimmick_drawing.h"
#include "actors/gimmicks.h"
#include "actors/npcs.h"
#include "actors/shots.h"
#include "dialogue/item_menu.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/quit.h"
#include "frame/task_list.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/player_drawing.h"
#include "player/terrain_shapes.h"
#include "scene/closing_scenes.h"
#include "scene/stage_transitions.h"
#include "scene/tile_triggers.h"
#include "world/camera.h"
#include "world/stage_map.h"
#include "world/tile_drawing.h"

namespace {

constexpr int SCREEN_COLUMNS = platform::SCREEN_WIDTH / TILE_SIZE;
constexpr int SCREEN_ROWS = platform::SCREEN_HEIGHT / TILE_SIZE;

// The dead zone: the camera moves only when the hero leaves it.
constexpr float DEAD_ZONE_LEFT = 250.0f;
constexpr float DEAD_ZONE_RIGHT = 390.0f;
constexpr float DEAD_ZONE_TOP = 200.0f;
constexpr float DEAD_ZONE_BOTTOM = 280.0f;

// Stamina comes back at 2 a frame; the shield costs 4 a frame, so it can be held only so long.
constexpr int STAMINA_REGENERATION = 2;
constexpr int SLOW_MOTION_WAIT_MS = 500;

// The test keys (S stops the hero, W slows the game) and T, back to the title, are read from the
// keyboard as they are; a key that the player has given to one of his buttons is his button's
// alone, so that moving with W, A, S, D never slows the game or stops him.
bool raw_key_held(int scan_code) {
  return key_counter[scan_code] != 0 && !key_is_assigned(scan_code);
}

// Everything that moves, in the order the rules between them need: the enemies read the hero's
// attack boxes of the last frame before he replaces them; the terrain and the triggers are taken
// where he stands before he moves.
void update_world() {
  if (raw_key_held(KEY_S)) {
    player.vx = 0.0f;
    player.vy = 0.0f;
  }
  if (raw_key_held(KEY_W)) platform::wait_ms(SLOW_MOTION_WAIT_MS);

  if (pressed(Item)) open_item_menu();

  // The rest of this frame still runs, over a hero who no longer moves.
  if (player.hp == 0) start_game_over();

  clear_obstacles(player_collision_set);
  player.stamina = std::min(std::max(player.stamina, 0) + STAMINA_REGENERATION, player.stamina_max);

  update_enemies();
  check_npc_talk();
  update_gimmicks();

  // Only a ladder touched in this frame's trigger pass keeps the hero on it.
  player.on_ladder = 0;
  build_terrain_shapes(player_collision_set, player.x, player.y, player.vx, player.vy);

  // Tile triggers act on the hero from the same position and speed.
  run_tile_triggers(player.x, player.y, player.vx, player.vy);

  update_player();
  update_shots();

  // A full task list drops the push and the test fires again next frame.
  run_edge_tests();
}

// Back to front; the frame loop has already cleared the screen to the stage's sky.
void draw_world() {
  draw_debris();
  draw_stage_contents();
  draw_player();
  draw_shots();
  draw_hp_bar();
  draw_stamina_bar();
}

// Works also while a window or menu lies over the scene: it clears the whole task list.
void return_to_title() {
  remove_task(game_scene_task);
  reset_tasks();
  reset_message_queue();
  load_message_resources();
  close_choice_window();
  push_task(title_task);
  player.mode = PLAYER_MODE_NORMAL;
  scan_enemies();
  platform::stop_music();
}

}  // namespace

void draw_stage_contents() {
  draw_gimmicks();  // behind the terrain
  draw_tiles();
  draw_enemies();
  draw_npcs();  // in front of the terrain, behind the hero
}

void clamp_player_to_world() {
  const float right = static_cast<float>(stage_map.width * TILE_SIZE);
  const float bottom = static_cast<float>(stage_map.height * TILE_SIZE);
  // A side stops only the speed across it: a hero pressed against the world's edge in mid-air
  // still falls.
  if (player.x < 0.0f) {
    player.x = 0.0f;
    player.vx = 0.0f;
  }
  if (player.x > right) {
    player.x = right;
    player.vx = 0.0f;
  }
  if (player.y < 0.0f) {
    player.y = 0.0f;
    player.vy = 0.0f;
  }
  if (player.y > bottom) {
    player.y = bottom;
    player.vy = 0.0f;
  }
}

void update_camera() {
  if (player.x - static_cast<float>(camera_x) < DEAD_ZONE_LEFT) {
    camera_x = static_cast<int>(player.x - DEAD_ZONE_LEFT);
  }
  if (player.x - static_cast<float>(camera_x) > DEAD_ZONE_RIGHT) {
    camera_x = static_cast<int>(player.x - DEAD_ZONE_RIGHT);
  }
  if (player.y - static_cast<float>(camera_y) < DEAD_ZONE_TOP) {
    camera_y = static_cast<int>(player.y - DEAD_ZONE_TOP);
  }
  if (player.y - static_cast<float>(camera_y) > DEAD_ZONE_BOTTOM) {
    camera_y = static_cast<int>(player.y - DEAD_ZONE_BOTTOM);
  }

  camera_x = std::min(std::max(camera_x, 0), (stage_map.width - SCREEN_COLUMNS) * TILE_SIZE);
  camera_y = std::min(std::max(camera_y, 0), (stage_map.height - SCREEN_ROWS) * TILE_SIZE);

  // A stage smaller than the screen shows the sky on both sides of it.
  if (stage_map.width < SCREEN_COLUMNS) {
    camera_x = -((SCREEN_COLUMNS - stage_map.width) * TILE_SIZE / 2);
  }
  if (stage_map.height < SCREEN_ROWS) {
    camera_y = -((SCREEN_ROWS - stage_map.height) * TILE_SIZE / 2);
  }
}

void game_scene_task(int phase) {
  if (phase == Start) return;
  if (phase == Top) {
    // Only the first frame of the press quits; nothing is saved.
    if (key_counter[KEY_ESCAPE] == 1) {
      quit_game();
      return;
    }
    update_world();
  }
  clamp_player_to_world();
  update_camera();
  draw_world();
  if (raw_key_held(KEY_T)) return_to_title();
}
