/*
 * Threads two linked lists through one fixed pool: the waiting requests from head to tail, and the
 * free records. append moves a record from the free list to the tail, and pop_request returns the
 * oldest to the free list. process_message_queue acts on the head, so a request that is not
 * finished holds back those behind it. A choice is taken only along with the talk request in front
 * of it.
 */
#include "dialogue/message_queue.h"

namespace {

MessageRequest pool[MESSAGE_QUEUE_SLOTS];
MessageRequest* head = nullptr;
MessageRequest* tail = nullptr;
MessageRequest* free_head = nullptr;
// Before the first reset free_head is null, which append would take for a full queue.
bool initialised = false;

// The next free record, linked at the tail; nullptr when all 30 are waiting.
MessageRequest* append(RequestKind kind) {
  if (!initialised) reset_message_queue();
  MessageRequest* r = free_head;
  if (r == nullptr) return nullptr;
  free_head = r->next;
  // Cuts the record off the free list; otherwise the queue would run on from its tail into free
  // records.
  r->next = nullptr;
  if (tail != nullptr)
    tail->next = r;
  else
    head = r;
  tail = r;
  // Records are reused, so the fields are put back to neutral values here; queue_call sets only
  // two of them afterwards.
  r->kind = kind;
  r->x = r->y = r->width = r->height = 0;
  r->face = -1;
  r->count = 0;
  r->text[0] = 0;
  r->callback = nullptr;
  r->function = nullptr;
  return r;
}

// With the queue full the request is dropped here, before the text is touched.
void append_window(RequestKind kind, const char* text, int x, int y, int width, int height,
                   int face, int count, ChoiceCallback callback) {
  MessageRequest* r = append(kind);
  if (r == nullptr) return;
  r->x = x;
  r->y = y;
  r->width = width;
  r->height = height;
  r->face = face;
  r->count = count;
  r->callback = callback;
  const bool choice = kind == ChoiceTyped || kind == ChoiceInstant;
  copy_window_text(r->text, text, choice ? TextKind::Choice : TextKind::Talk);
}

// Opens the talk window with the head request and, when a choice follows it, the choice
// window too; both requests leave the queue.
void open_head_talk() {
  // Expects a talk request at the head and the talk window closed. With the window open, open_talk
  // would append the text to the tail again instead of showing it.
  const MessageRequest* r = head;
  if (r->kind == TalkWithFace)
    open_talk_face(r->text, r->x, r->y, r->width, r->height, r->face);
  else
    open_talk(r->text, r->x, r->y, r->width, r->height);
  // Popped only after opening, because the window is filled from the record's own text and a
  // popped record is free for reuse.
  pop_request();
  r = head;
  if (r == nullptr || (r->kind != ChoiceTyped && r->kind != ChoiceInstant)) return;
  if (r->kind == ChoiceTyped)
    open_choice_typed(r->text, r->x, r->y, r->width, r->height, r->count, r->callback);
  else
    open_choice_instant(r->text, r->x, r->y, r->width, r->height, r->count, r->callback);
  pop_request();
}

}  // namespace

// Chains the 30 records in pool order into the free list. Requests still waiting are forgotten
// without their functions or callbacks being run.
void reset_message_queue() {
  initialised = true;
  head = tail = nullptr;
  for (int i = 0; i < MESSAGE_QUEUE_SLOTS; ++i)
    pool[i].next = i + 1 < MESSAGE_QUEUE_SLOTS ? &pool[i + 1] : nullptr;
  free_head = &pool[0];
}

void queue_call(QueueFunction function, int argument) {
  MessageRequest* r = append(Call);
  if (r == nullptr) return;
  r->function = function;
  // For a call, count carries the function's argument; process_message_queue passes it back from
  // there.
  r->count = argument;
}

void queue_talk(const char* text, int x, int y, int width, int height) {
  append_window(Talk, text, x, y, width, height, -1, 0, nullptr);
}

void queue_talk_face(const char* text, int x, int y, int width, int height, int face) {
  append_window(TalkWithFace, text, x, y, width, height, face, 0, nullptr);
}

void queue_choice_typed(const char* text, int x, int y, int width, int height, int count,
                        ChoiceCallback callback) {
  append_window(ChoiceTyped, text, x, y, width, height, -1, count, callback);
}

void queue_choice_instant(const char* text, int x, int y, int width, int height, int count,
                          ChoiceCallback callback) {
  append_window(ChoiceInstant, text, x, y, width, height, -1, count, callback);
}

// The record goes to the front of the free list, so the very next append reuses it. Pointers to it
// must not be kept.
void pop_request() {
  MessageRequest* r = head;
  if (r == nullptr) return;
  head = r->next;
  // A tail left on the freed record would make the next append link behind it, with head still
  // null.
  if (head == nullptr) tail = nullptr;
  r->next = free_head;
  free_head = r;
}

void process_message_queue() {
  if (head == nullptr) return;
  switch (head->kind) {
    case Call: {
      // A call with no function has nothing to wait for. The call may queue more requests;
      // only its own record leaves the queue.
      MessageRequest* call = head;
      const bool done = call->function == nullptr || call->function(call->count);
      // The function may itself have reset the queue or popped its record. The head is then no
      // longer this call, and another pop would take away a different request.
      if (done && head == call) pop_request();
      break;
    }
    case Talk:
    case TalkWithFace:
      // While a window is open the request stays at the head and is tried again on the next step.
      if (!talk_window.open) open_head_talk();
      break;
    case ChoiceTyped:
    case ChoiceInstant:
      // Only opened together with the talk request before it.
      break;
  }
}

int queued_requests() {
  int n = 0;
  for (const MessageRequest* r = head; r != nullptr; r = r->next) ++n;
  return n;
}
