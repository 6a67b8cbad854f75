// The message queue: how the game sequences conversations without state machines. A
// conversation is a row of requests appended to one first-in-first-out queue (a line from one
// speaker, a line from another, a sound to wait for, a question), and the frame loop takes one
// step of the queue each frame after the task walk:
// - a talk request opens the talk window once it is free, together with the choice request
//   right behind it (a question), so the texts come one after another, each waiting for the
//   player;
// - a call request runs its function every frame until it returns true, holding back every
//   request behind it (used to walk the hero to a character or to wait for a fanfare).
// 30 requests at most; one more is dropped without notice. Nothing is allocated.
#pragma once

#include "dialogue/message_window.h"
#include "dialogue/window_text.h"

enum RequestKind { Call = 0, Talk = 1, TalkWithFace = 2, ChoiceTyped = 3, ChoiceInstant = 4 };

// A step of a sequence: true when done.
using QueueFunction = bool (*)(int argument);

constexpr int MESSAGE_QUEUE_SLOTS = 30;

struct MessageRequest {
  RequestKind kind;
  int x, y, width, height;  // the window's box
  int face;                 // TalkWithFace
  int count;                // choices; for Call, the function's argument
  char text[WINDOW_TEXT_BYTES];
  ChoiceCallback callback;
  QueueFunction function;
  MessageRequest* next;  // the next request in the queue or in the free list
};

// Empties the queue. Runs when a game starts and when the scene returns to the title.
void reset_message_queue();

void queue_call(QueueFunction function, int argument);
void queue_talk(const char* text, int x, int y, int width, int height);
void queue_talk_face(const char* text, int x, int y, int width, int height, int face);
void queue_choice_typed(const char* text, int x, int y, int width, int height, int count,
                        ChoiceCallback callback);
void queue_choice_instant(const char* text, int x, int y, int width, int height, int count,
                          ChoiceCallback callback);

// Frees the oldest request.
void pop_request();
// One step: at most one call, or one talk request with the choice right behind it.
void process_message_queue();

// Requests waiting, for the runner and the tests.
int queued_requests();
