/*
 * Runs the single talk window and the single choice window that conversations are shown in.
 * Opening one that is already open sends the request to the message queue instead, which offers a
 * talk again once the window is free. The tasks advance the typing and read the buttons, and the
 * draw functions only read the state they leave. A question joins both windows: the choice keeps
 * still until the talk's typing stops, and the answer closes both before its callback runs.
 */
#include "dialogue/message_window.h"

#include <algorithm>

#include "dialogue/message_queue.h"
#include "frame/input.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "frontend/menu_art.h"
#include "platform/platform.h"
#include "text/sjis.h"

// English names fit the name tab: at most 12 half-width characters.
const Translated FACE_NAMES[FACE_NAME_COUNT] = {
    {"年寄り"_sj, "Old Man"_sj}, {"女の子"_sj, "Girl"_sj}, {"紳士"_sj, "Gentleman"_sj}};

TalkWindow talk_window = {};
ChoiceWindow choice_window = {};

namespace {

constexpr int LINE_HEIGHT = 28;
// Subtracted from the effect volume and held at 0: a setting of 180 gives 80, one of 60 gives 0.
constexpr int TEXT_SOUND_QUIETER_BY = 100;

int text_sound = platform::INVALID_HANDLE;
int face_cells[FACE_CELLS] = {platform::INVALID_HANDLE, platform::INVALID_HANDLE,
                              platform::INVALID_HANDLE, platform::INVALID_HANDLE,
                              platform::INVALID_HANDLE, platform::INVALID_HANDLE,
                              platform::INVALID_HANDLE, platform::INVALID_HANDLE};

// Every character typed restarts the sound, so fast text sounds as a quick patter.
void type_and_sound(WindowTyping& typing, int line_width, TextKind kind) {
  if (type_step(typing, line_width, kind)) platform::play_sound(text_sound);
}

// Stays in 0..BLINK_PERIOD - 1. The markers move by blink / 4, one pixel every four frames, then
// jump back.
void advance_blink(int& blink) {
  blink = (blink + 1) % BLINK_PERIOD;
}

// Both halves are needed: the cleared flag lets the next talk request open, and the removed task
// makes room for the one that opening pushes.
void close_talk() {
  talk_window.open = false;
  remove_task(talk_task);
}

// The question pattern: while the question is still being typed the choice keeps still.
bool question_typing() {
  // False without a talk window, so a choice opened alone starts at once. A talk text that never
  // stops holds the choice back until its window closes.
  return talk_window.open && !talk_window.typing.stop;
}

void open_talk_window(const char* text, int x, int y, int width, int height, int kind, int face) {
  TalkWindow& w = talk_window;
  start_typing(w.typing, text, TextKind::Talk);
  w.x = x;
  w.y = y;
  w.width = width;
  w.height = height;
  w.kind = kind;
  w.face = face;
  w.blink = 0;
  // The marker that asks for a press stays hidden until talk_task has run once as the top task.
  w.top = false;
  w.open = true;
  push_task(talk_task);
}

// The cursor is not set here; choice_task puts it on the first line in its Start phase.
void open_choice_window(const char* text, int x, int y, int width, int height, int count,
                        ChoiceCallback callback, int mode) {
  ChoiceWindow& w = choice_window;
  start_typing(w.typing, text, TextKind::Choice);
  w.x = x;
  w.y = y;
  w.width = width;
  w.height = height;
  w.count = count;
  w.callback = callback;
  w.mode = mode;
  w.blink = 0;
  w.open = true;
  push_task(choice_task);
}

void draw_lines(const WindowTyping& typing, int x, int y) {
  for (int i = 0; i < WINDOW_LINES; ++i)
    platform::draw_text(x, y + LINE_HEIGHT * i, typing.lines[i], platform::WHITE);
}

// Goes by the typing state: at the end of the text the window closes without calling the callback,
// at a wait the cursor is live, and otherwise more text is typed.
void update_choice() {
  ChoiceWindow& w = choice_window;
  WindowTyping& t = w.typing;
  if (t.end) {
    w.open = false;
    remove_task(choice_task);
  } else if (t.wait) {
    // Up is the positive step. With two choices, up from 0 gives -1 and wraps to 1, and down from
    // 1 gives 2 and wraps to 0.
    w.cursor -= vertical_step();
    if (w.cursor < 0) w.cursor = w.count - 1;
    if (w.cursor >= w.count) w.cursor = 0;
    if (pressed(DecideJump)) {
      consume(DecideJump);
      // Both windows are closed before the callback so that it can open new ones directly. Closing
      // afterwards would shut a window the callback had just opened.
      w.open = false;
      remove_task(choice_task);
      // talk_task does not release a stop, so the question would stay on screen if the answer did
      // not close it.
      if (talk_window.open) close_talk();
      if (w.callback != nullptr) w.callback(w.cursor);
    }
  } else if (w.mode == CHOICE_TYPED) {
    type_and_sound(t, WINDOW_LINE_CHARS, TextKind::Choice);
  } else {
    // Every text ends (the copy guarantees its terminating zero), so this loop does too.
    while (!t.end && !t.wait) type_and_sound(t, WINDOW_LINE_CHARS, TextKind::Choice);
  }
}

}  // namespace

void load_message_resources() {
  // Reloaded before the volume is set, because the volume belongs to the new handle.
  reload_effect_sound(text_sound, "data/se/bosu08.wav");
  // Typing plays a sound per character: it sits below the other effects.
  platform::set_sound_volume(text_sound,
                             std::max(settings.effect_volume - TEXT_SOUND_QUIETER_BY, 0));
  reload_divided_picture(face_cells, "data/image/face.bmp", FACE_CELLS, 4, 2, 84, 84);
  talk_window.open = false;
}

void open_talk(const char* text, int x, int y, int width, int height) {
  // The queued copy goes behind the requests already waiting, so it may appear after other texts.
  if (talk_window.open) {
    queue_talk(text, x, y, width, height);
    return;
  }
  open_talk_window(text, x, y, width, height, TALK_PLAIN, -1);
}

void open_talk_face(const char* text, int x, int y, int width, int height, int face) {
  if (talk_window.open) {
    queue_talk_face(text, x, y, width, height, face);
    return;
  }
  open_talk_window(text, x, y, width, height, TALK_FACE, face);
}

void open_choice_typed(const char* text, int x, int y, int width, int height, int count,
                       ChoiceCallback callback) {
  if (choice_window.open) {
    queue_choice_typed(text, x, y, width, height, count, callback);
    return;
  }
  open_choice_window(text, x, y, width, height, count, callback, CHOICE_TYPED);
}

void open_choice_instant(const char* text, int x, int y, int width, int height, int count,
                         ChoiceCallback callback) {
  if (choice_window.open) {
    queue_choice_instant(text, x, y, width, height, count, callback);
    return;
  }
  open_choice_window(text, x, y, width, height, count, callback, CHOICE_INSTANT);
}

// Clears the flag only: the callback is not called and the task is not removed here. choice_task
// does nothing in its Top phase while the flag is off.
void close_choice_window() {
  choice_window.open = false;
}

// Typing goes on while the window is covered. A question needs that, since the choice task pushed
// after it waits for this text to reach its stop.
void talk_task(int phase) {
  if (phase == Start) return;
  TalkWindow& w = talk_window;
  if (w.open) {
    WindowTyping& t = w.typing;
    if (t.end) {
      close_talk();
    } else if (t.wait || t.stop) {
      // The press is left for later readers; a stop stays until something releases it. A
      // covered window keeps waiting.
      if (phase == Top && pressed(DecideJump)) t.wait = false;
    } else {
      // With a face the text starts 104 pixels in instead of 12, so it has a line length of its
      // own.
      type_and_sound(t, w.kind == TALK_FACE ? FACE_LINE_CHARS : WINDOW_LINE_CHARS, TextKind::Talk);
    }
    advance_blink(w.blink);
  }
  // Kept for draw_talk_window, which is not told the phase.
  w.top = phase == Top;
}

void choice_task(int phase) {
  if (phase == Start) {
    choice_window.cursor = 0;
    return;
  }
  // A covered choice is drawn but neither types nor reads buttons, so a press meant for the task
  // above cannot answer it.
  if (phase == Covered) {
    draw_choice_window();
    return;
  }
  if (!choice_window.open) return;
  // The blink advances even while the question is still being typed; only typing and input are
  // held back.
  if (!question_typing()) update_choice();
  advance_blink(choice_window.blink);
}

void draw_talk_window() {
  const TalkWindow& w = talk_window;
  if (!w.open) return;
  draw_menu_box(w.x, w.y, w.x + w.width, w.y + w.height);
  if (w.kind == TALK_FACE) {
    draw_lines(w.typing, w.x + 104, w.y + 8);
    // Pictures and names have separate bounds: a face past the last name shows its picture above
    // an empty tab, and -1 shows neither.
    if (w.face >= 0 && w.face < FACE_CELLS)
      platform::draw_picture(w.x + 8, w.y + 8, face_cells[w.face], false);
    // The tab reaches one pixel below the window's top edge, so the two boxes join without a gap.
    draw_menu_box(w.x, w.y - 32, w.x + 200, w.y + 1);
    if (w.face >= 0 && w.face < FACE_NAME_COUNT)
      platform::draw_text(w.x + 20, w.y - 30, in_language(FACE_NAMES[w.face]), platform::WHITE);
  } else {
    draw_lines(w.typing, w.x + 12, w.y + 8);
  }
  // Shown only while the window is on top, because a covered one does not react to the press the
  // marker asks for.
  if (w.typing.wait && w.top) {
    platform::draw_picture(w.x + w.width - 64, w.y + w.height - 16 + w.blink / 4,
                           more_marker_picture, true);
  }
}

void draw_choice_window() {
  const ChoiceWindow& w = choice_window;
  if (!w.open || question_typing()) return;
  // The box begins 32 pixels left of x to make room for the arrow.
  draw_menu_box(w.x - 32, w.y, w.x + w.width, w.y + w.height);
  draw_lines(w.typing, w.x + 12, w.y + 8);
  if (w.typing.wait) {
    // The arrow follows the line spacing: cursor 1 puts it at y + 28 + 3, beside the second line.
    platform::draw_picture(w.x - 32 + w.blink / 4, w.y + LINE_HEIGHT * w.cursor + 3,
                           menu_cursor_picture, true);
  }
}
