#include "replay/start_point.h"

#include <cstdint>

#include "frame/task_list.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "scene/new_game.h"
#include "world/save_record.h"

void skip_title(StartPoint start, int stage, float x, float y) {
  if (start == StartPoint::NewGameNormal || start == StartPoint::NewGameEasy) {
    // As if the difficulty had just been confirmed on the title.
    easy_mode = start == StartPoint::NewGameEasy ? 1 : 0;
    remove_task(title_task);
    push_task(new_game_task);
    if (stage >= 0) enter_stage(stage, x, y);
  } else if (start == StartPoint::Continue) {
    // As if "つづきから" had just been confirmed on the title.
    remove_task(title_task);
    push_task(continue_task);
  }
}

void hold_nothing(int pad_count) {
  std::uint8_t no_keys[256] = {};
  platform::JoypadState resting[platform::MAX_PADS];
  for (auto& pad : resting) pad = platform::neutral_joypad();
  platform::set_scripted_keyboard(no_keys);
  platform::set_scripted_pads(pad_count, resting);
}
