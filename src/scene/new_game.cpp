#include "scene/new_game.h"

#include "actors/enemies.h"
#include "actors/gimmick_contacts.h"
#include "actors/gimmick_drawing.h"
#include "actors/gimmicks.h"
#include "actors/npcs.h"
#include "actors/shots.h"
#include "dialogue/inventory.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "dialogue/save_file.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/game_scene.h"
#include "scene/trades.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"
#include "world/tile_drawing.h"

int gameover_picture = platform::INVALID_HANDLE;

void reset_actors() {
  init_enemies();
  init_npcs();
  init_shots();
  scan_enemies();
  scan_npcs();
  load_gimmick_pictures();
  init_gimmicks();
  scan_gimmicks();
  gimmick_riding = ride_gimmicks;
}

void enter_stage(int stage, float x, float y) {
  player.x = x;
  player.y = y;
  load_stage(stage);
  reset_actors();
}

void new_game_task(int) {
  // A game left with T in mid-jump or mid-punch must not hand that motion to the next one.
  reset_player_motion();
  player.hp = player.hp_max = easy_mode != 0 ? EASY_START_HP : NORMAL_START_HP;
  player.stamina = player.stamina_max = START_STAMINA;
  player.x = NEW_GAME_X;
  player.y = NEW_GAME_Y;
  player.facing = FACING_RIGHT;
  reload_picture(gameover_picture, "data/image/gameover.bmp");
  camera_x = 0;
  camera_y = 0;
  for (int& flag : event_flags) flag = 0;
  platform::set_background_color(STAGE_BACKGROUND_R, STAGE_BACKGROUND_G, STAGE_BACKGROUND_B);

  init_inventory();
  reset_message_queue();
  load_message_resources();

  current_stage = 0;
  load_stage(0);
  player.on_ladder = 0;
  load_tile_sheets();
  load_npc_picture();
  install_trades();

  // The actor tables start afresh as after any stage change; the set-up's own order of the
  // empties and scans differs only between tables that do not read each other.
  reset_actors();

  push_task(game_scene_task);
  remove_task(new_game_task);
  player.invulnerable_timer = 0;
  platform::play_music(NORMAL_MUSIC);
  platform::set_music_volume(settings.music_volume);
}

void continue_task(int) {
  reset_player_motion();
  player.stamina = player.stamina_max = START_STAMINA;
  // Where the hero stands when there is no save to read.
  player.x = NEW_GAME_X;
  player.y = NEW_GAME_Y;
  player.facing = FACING_RIGHT;
  reload_picture(gameover_picture, "data/image/gameover.bmp");
  camera_x = 0;
  camera_y = 0;
  platform::set_background_color(STAGE_BACKGROUND_R, STAGE_BACKGROUND_G, STAGE_BACKGROUND_B);
  init_inventory();
  reset_message_queue();
  load_message_resources();

  // The save holds no hit points: a continued game starts with them full.
  load_game();
  player.hp = player.hp_max = easy_mode != 0 ? EASY_START_HP : NORMAL_START_HP;
  rebuild_held_list();
  load_stage(save_record.stage);

  player.on_ladder = 0;
  load_tile_sheets();
  load_npc_picture();
  install_trades();
  reset_actors();
  player.invulnerable_timer = 0;
  push_task(game_scene_task);
  remove_task(continue_task);
  platform::play_music(NORMAL_MUSIC);
  platform::set_music_volume(settings.music_volume);
}
