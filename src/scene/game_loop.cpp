#include "scene/game_loop.h"

#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "frame/input.h"
#include "frame/task_list.h"
#include "frontend/start_tasks.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/new_game.h"

void start_game() {
  clear_quit_request();
  platform::set_draw_brightness(254, 254, 254);
  platform::clear_screen();
  init_input();
  load_player_resources();
  reset_tasks();
  // The title and the difficulty box start play with the scene's set-ups, handed down here.
  register_start_tasks({new_game_task, continue_task});
  push_task(title_task);
}

void run_frame() {
  update_input();
  platform::clear_screen();
  walk_tasks();
  process_message_queue();
  draw_talk_window();
  draw_choice_window();
}
