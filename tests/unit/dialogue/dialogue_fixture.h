// A game scene stand-in with the message windows, the queue and the inventory ready, on the
// null backend with stand-in data files, run frame by frame through the frame loop.
#pragma once

#include <initializer_list>
#include <string>

#include "frame/task_list.h"
#include "support/null_platform.h"

// Keys by DirectInput scan code, in their default assignment.
constexpr int KEY_Z = 44;    // DecideJump
constexpr int KEY_X = 45;    // CancelAttack
constexpr int KEY_A = 30;    // Item
constexpr int KEY_UP = 200;  // Up
constexpr int KEY_DOWN = 208;
constexpr int KEY_LEFT = 203;
constexpr int KEY_RIGHT = 205;

class DialogueTest : public NullPlatformTest {
 protected:
  void SetUp() override;

  // One frame of the frame loop with exactly these keys held; the sound record covers it.
  void frame(std::initializer_list<int> keys = {});
  void frames(int n, std::initializer_list<int> keys = {});
  // A press: one frame held, then one frame released.
  void tap(int key);

  // The task list, head to tail, is exactly this.
  static bool tasks_are(std::initializer_list<TaskCallback> want);
  // Sounds started in the last frame, by path.
  static int sounds_played(const char* path);
};

// The stand-in scene at the bottom of the task list; counts its Top frames.
void scene_task(int phase);
extern int scene_top_frames;

// UTF-8 of a Shift-JIS text, for readable expectations.
std::string utf8(const char* sjis);
