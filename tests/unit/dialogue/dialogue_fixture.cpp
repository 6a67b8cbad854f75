/*
 * Starts the game on placeholder asset files and steps it one frame at a time under chosen keys.
 * Setup leaves a counting scene task on the task stack; tests then drive frames and check the
 * stack, the recorded sounds and the text. The counter is a global, so each setup zeroes it.
 */
#include "dialogue_fixture.h"

#include <cstring>
#include <filesystem>

#include "dialogue/inventory.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "frontend/menu_art.h"
#include "platform/backend.h"
#include "player/player.h"
#include "scene/game_loop.h"
#include "text/sjis.h"

int scene_top_frames = 0;

void scene_task(int phase) {
  if (phase == Top) ++scene_top_frames;
}

void DialogueTest::SetUp() {
  NullPlatformTest::SetUp();
  // The files must exist before start_game and the loaders run; their contents are plain words,
  // not real pictures or sounds.
  std::filesystem::create_directories(path("data/image"));
  std::filesystem::create_directories(path("data/se"));
  for (const char* picture : {"face.bmp", "menu.bmp", "item.bmp", "title.bmp"})
    write_file((std::string("data/image/") + picture).c_str(), "picture");
  for (const char* sound : {"bosu08.wav", "magic-status-cure1.mp3", "menu1.mp3", "decision8.mp3",
                            "nyu2.mp3", "cursor1.mp3"})
    write_file((std::string("data/se/") + sound).c_str(), "sound");
  start_game();
  reset_tasks();
  load_menu_pictures();
  reset_message_queue();
  load_message_resources();
  close_choice_window();
  init_inventory();
  player.hp = player.hp_max = 300;
  scene_top_frames = 0;
  push_task(scene_task);
}

void DialogueTest::frame(std::initializer_list<int> keys) {
  hold_keys(keys);
  // Both records are restarted before the frame runs, so draws checked afterwards belong to the
  // latest frame.
  platform::begin_frame_record();
  platform::reset_draw_record();
  run_frame();
}

void DialogueTest::frames(int n, std::initializer_list<int> keys) {
  for (int i = 0; i < n; ++i) frame(keys);
}

void DialogueTest::tap(int key) {
  frame({key});
  // The frame without keys releases the key, so a second tap is a new press rather than a hold.
  frame();
}

bool DialogueTest::tasks_are(std::initializer_list<TaskCallback> want) {
  // Comparing sizes first keeps task_at within the stack.
  if (task_count() != static_cast<int>(want.size())) return false;
  int i = 0;
  for (TaskCallback t : want) {
    if (task_at(i++) != t) return false;
  }
  return true;
}

int DialogueTest::sounds_played(const char* path) {
  int n = 0;
  for (int i = 0; i < platform::recorded_sound_count(); ++i) {
    const char* s = platform::recorded_sound(i);
    if (s != nullptr && std::strcmp(s, path) == 0) ++n;
  }
  return n;
}

std::string utf8(const char* sjis) {
  char out[4096];
  sjis_to_utf8(sjis, out, sizeof out);
  return out;
}
