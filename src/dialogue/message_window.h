// The two message windows that all of the game's text goes through, drawn over everything:
// - the talk window types its text one character a frame, optionally beside a face portrait
//   with the speaker's name in a tab, and can pause until the decide button is pressed;
// - the choice window lists answers ("はい;いいえBE") with an arrow that the player moves
//   and confirms; its callback receives the chosen line.
// Each open window is a task over the scene, so it takes the input and the scene underneath
// stays frozen. The frame loop draws both after the task walk, the choice above the talk.
//
// A question is a talk text stopped at "S" with a choice opened right behind it: the choice
// window keeps still and hidden until the question has been typed up to its "S", and
// confirming closes both. Opening a window that is already open queues the request instead
// (message_queue.h), so texts never replace each other.
#pragma once

#include "dialogue/window_text.h"

// Receives the chosen line, 0-based.
using ChoiceCallback = void (*)(int choice);

// Cells of data/image/face.bmp (84x84, four across, two down); the first three are the
// characters who trade, with the names shown in the name tab.
constexpr int FACE_CELLS = 8;
constexpr int FACE_NAME_COUNT = 3;
extern const Translated FACE_NAMES[FACE_NAME_COUNT];

// The box every talk text of the game uses: along the bottom of the screen.
constexpr int TALK_X = 10;
constexpr int TALK_Y = 360;
constexpr int TALK_WIDTH = 620;
constexpr int TALK_HEIGHT = 100;

enum TalkKind { TALK_PLAIN = 1, TALK_FACE = 2 };
enum ChoiceMode { CHOICE_TYPED = 3, CHOICE_INSTANT = 4 };

// A line holds 20 characters; beside a face, 17.
constexpr int FACE_LINE_CHARS = 17;
// The blink counter runs 0..16; the marker and arrow bob by blink / 4 pixels.
constexpr int BLINK_PERIOD = 17;

struct TalkWindow {
  bool open;
  int x, y, width, height;
  int kind;  // TalkKind
  int face;  // cell of the face sheet, -1 for a plain window
  WindowTyping typing;
  int blink;
  bool top;  // the talk task was the top task this frame: only then the "more" marker shows
};

struct ChoiceWindow {
  bool open;
  int x, y, width, height;  // the box reaches 32 pixels left of x, for the arrow
  int mode;                 // ChoiceMode
  WindowTyping typing;
  int cursor;  // the line the arrow points at
  int count;   // how many lines are choices
  ChoiceCallback callback;
  int blink;
};

extern TalkWindow talk_window;
extern ChoiceWindow choice_window;

// The text sound (data/se/bosu08.wav, at the effect volume minus 100) and the face pictures;
// also closes the talk window. Runs when a game starts and when the scene returns to the title.
void load_message_resources();

// Open the talk window over the scene, or queue the request when it is already open.
void open_talk(const char* text, int x, int y, int width, int height);
void open_talk_face(const char* text, int x, int y, int width, int height, int face);
// Open the choice window with `count` choices, typed a character a frame or shown at once, or
// queue the request when it is already open.
void open_choice_typed(const char* text, int x, int y, int width, int height, int count,
                       ChoiceCallback callback);
void open_choice_instant(const char* text, int x, int y, int width, int height, int count,
                         ChoiceCallback callback);
// Closes the choice window without a callback and without touching the task list (which the
// caller has just reset).
void close_choice_window();

void talk_task(int phase);
void choice_task(int phase);

// Called by the frame loop after the task walk; closed windows draw nothing.
void draw_talk_window();
void draw_choice_window();
