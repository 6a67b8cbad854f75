/*
 * Follows the talk and choice windows through opening, typing, pausing and closing, one frame at a
 * time. The letters in a text steer it: "B" waits for a press, "C" clears the lines, "S" stops a
 * question and hands over to the choice, "E" ends the text, and the window closes a frame later.
 * Characters appear at one a frame, so the frame counts in the tests are character counts plus
 * these letters. What the player would see is looked up in the draw record, and the answer to a
 * choice arrives through remember_choice.
 */
#include "dialogue/message_window.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/message_queue.h"
#include "dialogue_fixture.h"
#include "frame/input.h"
#include "frontend/menu_art.h"
#include "platform/backend.h"
#include "text/sjis.h"

namespace {

constexpr const char* TEXT_SOUND = "data/se/bosu08.wav";

// -100 is no possible answer, so finding it afterwards means the callback was not called.
int chosen = -100;
void remember_choice(int choice) {
  chosen = choice;
}

// Does nothing; it matters only by lying on top of the talk window in the task list.
void cover_task(int) {}

using MessageWindows = DialogueTest;

std::string talk_line(int i) {
  return utf8(talk_window.typing.lines[i]);
}
std::string choice_line(int i) {
  return utf8(choice_window.typing.lines[i]);
}

// Searches from the newest text back and gives nullptr if nothing matches. The pointer leads into
// the draw record itself, so the tests look at it before they run another frame.
const platform::DrawnText* drawn_text(const std::string& text) {
  const auto& texts = platform::draw_record().texts;
  for (int i = 0; i < texts.kept(); ++i) {
    if (utf8(texts.newest(i)->sjis) == text) return texts.newest(i);
  }
  return nullptr;
}

const platform::DrawnPicture* drawn_picture(int handle) {
  const auto& pictures = platform::draw_record().pictures;
  for (int i = 0; i < pictures.kept(); ++i) {
    if (pictures.newest(i)->handle == handle) return pictures.newest(i);
  }
  return nullptr;
}

TEST_F(MessageWindows, SavePointTextTypesWaitsClearsAndCloses) {
  open_talk("ＨＰが全快した！BCここまでのデータをセーブしました。BE"_sj, TALK_X, TALK_Y, TALK_WIDTH,
            TALK_HEIGHT);
  ASSERT_TRUE(tasks_are({scene_task, talk_task}));
  // One character a frame, each with the text sound.
  const std::string first = "ＨＰが全快した！";
  for (int n = 1; n <= 8; ++n) {
    frame();
    EXPECT_EQ(sounds_played(TEXT_SOUND), 1) << n;
  }
  EXPECT_EQ(talk_line(0), first);
  EXPECT_FALSE(talk_window.typing.wait);
  frame();  // "B"
  EXPECT_TRUE(talk_window.typing.wait);
  EXPECT_EQ(sounds_played(TEXT_SOUND), 0);
  // Without a press the pause holds, however many frames go by.
  frames(30);
  EXPECT_EQ(talk_line(0), first);

  // The press releases the pause and is left for later readers in the same frame.
  frame({KEY_Z});
  EXPECT_FALSE(talk_window.typing.wait);
  EXPECT_EQ(button_counter[DecideJump], 1);
  frame();  // "C"
  EXPECT_EQ(talk_line(0), "");
  // Clearing took a frame of its own, and the seventeen characters of the second part follow at
  // one a frame.
  frames(17);
  EXPECT_EQ(talk_line(0), "ここまでのデータをセーブしました。");
  frame();
  EXPECT_TRUE(talk_window.typing.wait);
  // The held frame ends the pause and the released one reads "E". The window is still open then,
  // and closes in the frame after.
  tap(KEY_Z);  // released, then "E"
  EXPECT_TRUE(talk_window.open);
  frame();
  EXPECT_FALSE(talk_window.open);
  EXPECT_TRUE(tasks_are({scene_task}));
  // The scene lay frozen under the window all along.
  EXPECT_EQ(scene_top_frames, 0);
  // The frame that closes the window does not count for the scene, which gets its first turn on
  // top only now.
  frame();
  EXPECT_EQ(scene_top_frames, 1);
}

TEST_F(MessageWindows, ACoveredTalkWindowTypesOnButKeepsWaiting) {
  open_talk("あBいE"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  push_task(cover_task);
  // One frame for the character and one for "B": being covered does not hold up the typing, only
  // the answer to the press.
  frames(2);
  EXPECT_TRUE(talk_window.typing.wait);
  frame({KEY_Z});
  EXPECT_TRUE(talk_window.typing.wait);
  // Only a window on top shows the "more" marker.
  EXPECT_EQ(drawn_picture(more_marker_picture), nullptr);
  remove_task(cover_task);
  // This frame without keys also releases Z, so the press below is a new one for the uncovered
  // window.
  frame();
  ASSERT_NE(drawn_picture(more_marker_picture), nullptr);
  frame({KEY_Z});
  EXPECT_FALSE(talk_window.typing.wait);
}

TEST_F(MessageWindows, FaceWindowDrawsPortraitNameTabAndShorterLines) {
  open_talk_face("いらっしゃい。BE"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT, 0);
  // Seven characters and "B" make eight frames, which bring the window to its pause, where the
  // marker is drawn.
  frames(8);
  ASSERT_TRUE(talk_window.typing.wait);
  const platform::DrawnText* name = drawn_text("年寄り");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x, TALK_X + 20);
  EXPECT_EQ(name->y, TALK_Y - 30);
  const platform::DrawnText* line = drawn_text("いらっしゃい。");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x, TALK_X + 104);
  EXPECT_EQ(line->y, TALK_Y + 8);
  // The marker bobs with the blink counter: blink 8 after eight frames.
  const platform::DrawnPicture* marker = drawn_picture(more_marker_picture);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->x, TALK_X + TALK_WIDTH - 64);
  EXPECT_EQ(marker->y, TALK_Y + TALK_HEIGHT - 16 + 2);
  // The tab above the box.
  bool tab = false;
  // Other boxes are drawn in the same frame, so the tab is picked out by all four of its edges.
  const auto& boxes = platform::draw_record().boxes;
  for (int i = 0; i < boxes.kept(); ++i) {
    const platform::DrawnBox* b = boxes.newest(i);
    tab |= b->left == TALK_X && b->top == TALK_Y - 32 && b->right == TALK_X + 200 &&
           b->bottom == TALK_Y + 1;
  }
  EXPECT_TRUE(tab);
}

TEST_F(MessageWindows, APlainLineHoldsTwentyCharactersAndOneBesideAFaceSeventeen) {
  // 23 characters: a plain window splits them 20 + 3, one with a face 17 + 6. Both cases type for
  // the same 23 frames.
  const char* text = "あいうえおかきくけこさしすせそたちつてとなにぬE"_sj;
  struct WrapCase {
    int face;  // -1: plain
    const char* line0;
    const char* line1;
  };
  const WrapCase cases[] = {
      {-1, "あいうえおかきくけこさしすせそたちつてと", "なにぬ"},
      {2, "あいうえおかきくけこさしすせそたち", "つてとなにぬ"},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.face);
    if (c.face < 0)
      open_talk(text, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
    else
      open_talk_face(text, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT, c.face);
    frames(23);
    EXPECT_EQ(talk_line(0), c.line0);
    EXPECT_EQ(talk_line(1), c.line1);
    // One frame reads "E" and the next closes the window, so the second case finds it free to
    // open.
    frames(2);
    EXPECT_FALSE(talk_window.open);
  }
}

TEST_F(MessageWindows, AFaceOutsideTheSheetDrawsNoPortraitAndNoName) {
  for (int face : {-1, 3, 8, 1000}) {
    SCOPED_TRACE(face);
    load_message_resources();
    open_talk_face("あBE"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT, face);
    frames(3);
    EXPECT_TRUE(talk_window.open);
    // This is the name shown for face 0, so its absence rules out that a face outside the sheet
    // falls back to the first one.
    EXPECT_EQ(drawn_text("年寄り"), nullptr);
    // The text is stuck at its pause and would not close by itself, so the task is taken off the
    // list before the next face is tried.
    remove_task(talk_task);
  }
}

TEST_F(MessageWindows, QuestionWaitsForItsStopThenTheChoiceTakesOver) {
  struct QuestionCase {
    const char* what;
    int key_before;  // moved before confirming, 0 for none
    int moves;
    int want;
  };
  const QuestionCase cases[] = {
      {"confirmed at once", 0, 0, 0},
      {"down once", KEY_DOWN, 1, 1},
      {"up from the first wraps to the last", KEY_UP, 1, 1},
      {"down from the last wraps to the first", KEY_DOWN, 2, 0},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.what);
    chosen = -100;
    open_talk("本当に捨てますか？SE"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
    open_choice_typed("はい;いいえBE"_sj, 400, 300, 160, 72, 2, remember_choice);
    ASSERT_TRUE(tasks_are({scene_task, talk_task, choice_task}));
    // Nine characters of question: the choice keeps still and hidden.
    for (int n = 0; n < 9; ++n) {
      // Z is held all the while to show that a press during the question neither starts nor
      // answers the choice.
      frame({KEY_Z});
      EXPECT_EQ(choice_line(0), "");
      EXPECT_EQ(drawn_text("はい"), nullptr);
    }
    // The frame the question stops, the choice takes over and types its first character;
    // then one a frame: い ; い い え B.
    frame();
    EXPECT_TRUE(talk_window.typing.stop);
    EXPECT_EQ(choice_line(0), "は");
    frames(6);
    EXPECT_EQ(choice_line(0), "はい");
    EXPECT_EQ(choice_line(1), "いいえ");
    EXPECT_TRUE(choice_window.typing.wait);
    EXPECT_NE(drawn_text("はい"), nullptr);
    EXPECT_NE(drawn_picture(menu_cursor_picture), nullptr);
    // The choice has two entries, so the cursor steps 0, 1, 0 when going down, and up from 0 leads
    // to 1.
    for (int m = 0; m < c.moves; ++m) tap(c.key_before);
    EXPECT_EQ(choice_window.cursor, c.want);
    frame({KEY_Z});
    EXPECT_EQ(chosen, c.want);
    // Confirming marks the press as used by raising the counter to 2. The pause of a talk window
    // leaves it at 1 instead.
    EXPECT_EQ(button_counter[DecideJump], 2);
    EXPECT_FALSE(talk_window.open);
    EXPECT_FALSE(choice_window.open);
    EXPECT_TRUE(tasks_are({scene_task}));
  }
}

TEST_F(MessageWindows, InstantChoiceShowsAllAtOnceAndEndLetterClosesWithoutAnswer) {
  chosen = -100;
  open_talk("どれ？S"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  open_choice_instant("一;二;三B"_sj, 400, 300, 160, 100, 3, remember_choice);
  // Three frames type the three characters of the question; its "S" is read only in the fourth.
  frames(3);
  EXPECT_EQ(choice_line(0), "");
  frame();  // "S": the whole choice in the same frame
  EXPECT_EQ(choice_line(0), "一");
  EXPECT_EQ(choice_line(2), "三");
  EXPECT_TRUE(choice_window.typing.wait);

  // A choice text that ends before its "B" closes the window and answers nothing; the talk
  // window is left as it was.
  remove_task(choice_task);
  // Taking the task off the list and closing the window are separate steps, and both come before
  // the new choice opens.
  close_choice_window();
  open_choice_instant("一;二E"_sj, 400, 300, 160, 100, 2, remember_choice);
  // The talk window still stands at its stop, so the new choice starts at once and runs through to
  // its "E" in one frame.
  frame();
  EXPECT_TRUE(choice_window.typing.end);
  frame();
  EXPECT_FALSE(choice_window.open);
  EXPECT_EQ(chosen, -100);
  EXPECT_TRUE(talk_window.open);
}

TEST_F(MessageWindows, OpeningAnOpenWindowQueuesTheRequest) {
  open_talk("一E"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  open_talk_face("二E"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT, 1);
  EXPECT_EQ(queued_requests(), 1);
  frames(2);  // "一", "E"
  EXPECT_EQ(talk_line(0), "一");
  EXPECT_EQ(queued_requests(), 1);
  frame();  // closes; the queue opens the next in the same frame
  EXPECT_TRUE(talk_window.open);
  // The face number travels with the request through the queue.
  EXPECT_EQ(talk_window.face, 1);
  EXPECT_EQ(queued_requests(), 0);
  // The window that opened in the closing frame types its first character one frame later.
  frame();
  EXPECT_EQ(talk_line(0), "二");
}

}  // namespace
