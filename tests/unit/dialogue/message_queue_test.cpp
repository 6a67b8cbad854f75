/*
 * Checks the order and the timing in which queued talks, choices and calls are served. Requests
 * are queued up front, then frames are run and the window states, the queue length and the
 * recorded calls show when each one was taken. The callbacks get nothing but an int, so they
 * report through the globals calls and falses_left, which a test sets before it queues anything
 * that uses them.
 */
#include "dialogue/message_queue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogue/message_window.h"
#include "dialogue_fixture.h"
#include "text/sjis.h"

namespace {

using MessageQueue = DialogueTest;

std::vector<int> calls;
int falses_left = 0;

bool record_call(int argument) {
  calls.push_back(argument);
  return true;
}

// With falses_left at 2 this answers false, false, then true. False means not done yet, and the
// queue calls again in the next frame.
bool false_for_a_while(int) {
  return falses_left-- <= 0;
}

void ignore_choice(int) {}

TEST_F(MessageQueue, QueuedTalksOpenOneAfterAnotherEachOnceThePreviousClosed) {
  queue_talk("一E"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_talk("二E"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_talk_face("三E"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT, 2);
  std::vector<int> opened_at;
  for (int n = 1; n <= 12; ++n) {
    const bool was_open = talk_window.open;
    const int waiting = queued_requests();
    frame();
    // A shorter queue is the sign of an opening. The open flag cannot show it, because one window
    // closes and the next opens within the same frame, leaving it true before and after.
    if (queued_requests() < waiting) {
      // Only once the window before it has closed.
      EXPECT_TRUE(!was_open || talk_window.typing.read == 0) << n;
      opened_at.push_back(n);
    }
  }
  // The first talk opens in frame 1, types its character in 2, reads "E" in 3 and closes in 4,
  // where the second opens at once. The third follows the same way and closes in frame 10.
  EXPECT_EQ(opened_at, (std::vector<int>{1, 4, 7}));
  EXPECT_EQ(talk_window.open, false);
  EXPECT_EQ(queued_requests(), 0);
}

TEST_F(MessageQueue, ATalkAndTheChoiceBehindItOpenInOneStep) {
  queue_talk("捨てますか？S"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_choice_typed("はい;いいえBE"_sj, 400, 300, 160, 72, 2, ignore_choice);
  queue_talk("次E"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  frame();
  EXPECT_TRUE(talk_window.open);
  EXPECT_TRUE(choice_window.open);
  EXPECT_EQ(choice_window.count, 2);
  EXPECT_EQ(choice_window.mode, CHOICE_TYPED);
  // The talk and its choice are both taken in this frame, while the talk behind them must wait for
  // the window.
  EXPECT_EQ(queued_requests(), 1);
  EXPECT_TRUE(tasks_are({scene_task, talk_task, choice_task}));
}

TEST_F(MessageQueue, ACallHoldsBackEverythingBehindItUntilItIsDone) {
  struct DelayCase {
    int falses;
    int talk_opens_in_frame;
  };
  // A call that answers false n times is done in frame n + 1, and the talk opens one frame later:
  // 50 gives 52, still inside the 60 frames tried below.
  const DelayCase cases[] = {{0, 2}, {1, 3}, {50, 52}};
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.falses);
    reset_message_queue();
    falses_left = c.falses;
    queue_call(false_for_a_while, 0);
    queue_talk("待ったE"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
    int opened = -1;
    for (int n = 1; n <= 60 && opened < 0; ++n) {
      frame();
      if (talk_window.open) opened = n;
    }
    EXPECT_EQ(opened, c.talk_opens_in_frame);
    frames(5);  // three characters, "E", closed
    EXPECT_FALSE(talk_window.open);
  }
}

TEST_F(MessageQueue, ACallBehindATalkRunsTheFrameAfterItOpens) {
  calls.clear();
  queue_talk("長い話ですE"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_call(record_call, 7);
  frame();
  EXPECT_TRUE(calls.empty());
  frame();
  EXPECT_EQ(calls, (std::vector<int>{7}));
  // The call did not wait for the talk to close; the window is still typing.
  EXPECT_TRUE(talk_window.open);
}

TEST_F(MessageQueue, TheThirtyFirstRequestIsDropped) {
  calls.clear();
  for (int i = 0; i < MESSAGE_QUEUE_SLOTS + 1; ++i) queue_call(record_call, i);
  EXPECT_EQ(queued_requests(), MESSAGE_QUEUE_SLOTS);
  // A finished call uses up one frame, so this is time for every slot with five frames to spare.
  frames(MESSAGE_QUEUE_SLOTS + 5);
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(MESSAGE_QUEUE_SLOTS));
  // The last argument recorded is the one before the surplus request, so a full queue turns away
  // the newcomer and keeps what it has.
  EXPECT_EQ(calls.back(), MESSAGE_QUEUE_SLOTS - 1);
  // Every record is free again.
  for (int i = 0; i < MESSAGE_QUEUE_SLOTS; ++i) queue_call(record_call, 100 + i);
  EXPECT_EQ(queued_requests(), MESSAGE_QUEUE_SLOTS);
}

TEST_F(MessageQueue, ARequestKeepsItsOwnCopyOfTheText) {
  char text[32];
  std::strcpy(text, "元の文E"_sj);
  queue_talk(text, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  std::strcpy(text, "変更E"_sj);
  // One frame opens the window and three type the characters. The buffer was overwritten before
  // the first of them.
  frames(4);
  EXPECT_EQ(utf8(talk_window.typing.lines[0]), "元の文");
}

}  // namespace
