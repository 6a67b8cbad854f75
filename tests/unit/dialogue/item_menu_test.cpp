/*
 * Drives the item menu with key presses, frame by frame, and checks the task list, the windows,
 * the sounds, the item counts and the drawn texts. The grid, its submenu and the talk and choice
 * windows are tasks stacked on the scene, and the helpers walk that stack: open_submenu_on goes
 * from the grid to the submenu, discard from the submenu through the question to an answer, and
 * read_talk to the end of a message. Each helper relies on the stack the one before it left
 * behind, so their order matters.
 */
#include "dialogue/item_menu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "dialogue/message_window.h"
#include "dialogue_fixture.h"
#include "frame/input.h"
#include "platform/backend.h"
#include "player/player.h"
#include "text/sjis.h"

namespace {

constexpr const char* MENU_SOUND = "data/se/menu1.mp3";
constexpr const char* HEAL_SOUND = "data/se/magic-status-cure1.mp3";

class ItemMenu : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    // The tests rely on this filling slots 0 to 3 in the order written, with one, two, three and
    // one of each; the other six slots of the grid stay free.
    hold({{ITEM_KARAAGE, 1}, {ITEM_GYOZA, 2}, {ITEM_PIZZA, 3}, {ITEM_SWORD, 1}});
  }

  static void hold(std::initializer_list<std::pair<ItemId, int>> items) {
    for (auto& count : item_count) count = 0;
    for (const auto& [id, count] : items) item_count[id] = static_cast<std::int8_t>(count);
    rebuild_held_list();
  }

  // Opens the grid with the arrow on a slot, then the submenu on it.
  void open_submenu_on(int slot) {
    // With five columns, slot 3 is column 3 of row 0 and slot 7 would be column 2 of row 1.
    item_menu_column = slot % ITEM_GRID_COLUMNS;
    item_menu_row = slot / ITEM_GRID_COLUMNS;
    open_item_menu();
    frame();
    tap(KEY_Z);
    // A failed ASSERT returns from this helper only; the calling test still runs on.
    ASSERT_TRUE(tasks_are({scene_task, item_menu_task, item_action_task}));
  }

  // Reads a talk window to its end.
  void read_talk() {
    // The bound keeps a window that never closes from hanging the test. A pause needs a press to
    // go on, while typing only needs frames.
    for (int n = 0; n < 100 && talk_window.open; ++n) {
      if (talk_window.typing.wait)
        tap(KEY_Z);
      else
        frame();
    }
  }

  // Chooses "捨てる" in the open submenu and answers the question.
  void discard(int answer) {
    // One step down lands on entry 1 only because the submenu opens with its cursor on entry 0.
    tap(KEY_DOWN);
    ASSERT_EQ(item_action_cursor, 1);
    frame({KEY_Z});
    ASSERT_TRUE(tasks_are({scene_task, item_menu_task, talk_task, choice_task}));
    // The question is nine characters long at one a frame, so twelve frames finish it and leave
    // the choice waiting for an answer.
    frames(12);
    ASSERT_EQ(utf8(talk_window.typing.lines[0]), "本当に捨てますか？");
    ASSERT_TRUE(choice_window.typing.wait);
    // The answer is the number of steps down: 0 confirms the first entry, yes, and 1 the second,
    // no.
    for (int i = 0; i < answer; ++i) tap(KEY_DOWN);
    frame({KEY_Z});
    // A frame without keys releases Z, so that a tap after this helper counts as a new press.
    frame();
  }
};

TEST_F(ItemMenu, TheArrowWrapsAroundTheGrid) {
  struct MoveCase {
    int column, row;
    int key;
    int want_column, want_row;
  };
  // The arrow wraps within its own row or column: right from column 4 goes to column 0 of the same
  // row, not to the next row.
  const MoveCase cases[] = {
      {0, 0, KEY_RIGHT, 1, 0}, {4, 0, KEY_RIGHT, 0, 0}, {0, 1, KEY_LEFT, 4, 1},
      {2, 0, KEY_DOWN, 2, 1},  {2, 1, KEY_DOWN, 2, 0},  {3, 0, KEY_UP, 3, 1},
  };
  open_item_menu();
  frame();
  for (const MoveCase& c : cases) {
    // The arrow is put in place directly while the grid stays open. The released frame in tap lets
    // the next case use the same key again as a new press.
    item_menu_column = c.column;
    item_menu_row = c.row;
    tap(c.key);
    EXPECT_EQ(item_menu_column, c.want_column) << c.column << "," << c.row << " key " << c.key;
    EXPECT_EQ(item_menu_row, c.want_row) << c.column << "," << c.row << " key " << c.key;
  }
}

TEST_F(ItemMenu, ItemOrCancelClosesTheGridWithItsSound) {
  for (int key : {KEY_A, KEY_X}) {
    open_item_menu();
    frame();
    frame({key});
    EXPECT_TRUE(tasks_are({scene_task})) << key;
    EXPECT_EQ(sounds_played(MENU_SOUND), 1);
    // Just one of the two keys was down, and for a single frame, yet both counters read 2: closing
    // the grid sets both, so neither looks like a first frame of pressing, which counts as 1.
    EXPECT_EQ(button_counter[Item], 2);
    EXPECT_EQ(button_counter[CancelAttack], 2);
    frame();
  }
}

TEST_F(ItemMenu, EatingHealsUpToTheMaximumAndUsesOneUp) {
  struct EatCase {
    int slot;
    ItemId id;
    int hp;
    int want_hp;
    const char* text;
  };
  // The text names what the item can heal, not what was gained: 280 + 300 stops at 300 and still
  // reads 300. The last case uses up a pizza at full health. Two gyoza and three pizzas are enough
  // for every case to leave one, so the slots do not shift.
  const EatCase cases[] = {
      {1, ITEM_GYOZA, 280, 300, "ＨＰが３００回復した！"},
      {2, ITEM_PIZZA, 100, 200, "ＨＰが１００回復した！"},
      {2, ITEM_PIZZA, 300, 300, "ＨＰが１００回復した！"},
  };
  for (const EatCase& c : cases) {
    SCOPED_TRACE(c.hp);
    const int before = item_count[c.id];
    player.hp = c.hp;
    open_submenu_on(c.slot);
    frame({KEY_Z});
    EXPECT_EQ(player.hp, c.want_hp);
    EXPECT_EQ(sounds_played(HEAL_SOUND), 1);
    EXPECT_EQ(item_count[c.id], before - 1);
    ASSERT_TRUE(tasks_are({scene_task, item_menu_task, talk_task}));
    frames(12);
    EXPECT_EQ(utf8(talk_window.typing.lines[0]), c.text);
    read_talk();
    EXPECT_TRUE(tasks_are({scene_task, item_menu_task}));
    // Closing the grid brings the list back to the scene alone, which the check in open_submenu_on
    // needs in the next round.
    frame({KEY_X});
  }
}

TEST_F(ItemMenu, EatingTheLastOfAKindClosesItsGap) {
  open_submenu_on(0);
  frame({KEY_Z});
  EXPECT_EQ(item_count[ITEM_KARAAGE], 0);
  // The three kinds left move up one slot each, and the entry after them turns to -1.
  EXPECT_EQ(held_kinds, 3);
  EXPECT_EQ(held_list[0], ITEM_GYOZA);
  EXPECT_EQ(held_list[2], ITEM_SWORD);
  EXPECT_EQ(held_list[3], -1);
}

TEST_F(ItemMenu, TheSwordWorksByBeingCarriedAndCannotBeThrownAway) {
  open_submenu_on(3);
  frame({KEY_Z});
  EXPECT_EQ(item_count[ITEM_SWORD], 1);
  // The first line is twenty characters long, so at one a frame 25 frames are enough to fill it.
  frames(25);
  EXPECT_EQ(utf8(talk_window.typing.lines[0]), "このアイテムは持っているだけで効果があり");
  read_talk();

  frame();
  tap(KEY_Z);
  discard(0);
  // Answering yes does not take the sword away; a refusal opens in place of the usual message.
  EXPECT_EQ(item_count[ITEM_SWORD], 1);
  ASSERT_TRUE(talk_window.open);
  frames(16);
  EXPECT_EQ(utf8(talk_window.typing.lines[0]), "このアイテムは捨てられません");
}

TEST_F(ItemMenu, TheDiscardQuestionActsOnlyOnYes) {
  open_submenu_on(2);
  discard(1);
  EXPECT_EQ(item_count[ITEM_PIZZA], 3);
  EXPECT_FALSE(talk_window.open);
  EXPECT_FALSE(choice_window.open);
  EXPECT_TRUE(tasks_are({scene_task, item_menu_task}));

  // The arrow still points at the pizzas after a no, so one press opens the submenu again on the
  // same slot.
  tap(KEY_Z);
  discard(0);
  EXPECT_EQ(item_count[ITEM_PIZZA], 2);
  ASSERT_TRUE(talk_window.open);
  frames(12);
  EXPECT_EQ(utf8(talk_window.typing.lines[0]), "アイテムを捨てました。");
}

TEST_F(ItemMenu, CancelLeavesTheSubmenuAndAnEmptySlotOpensNothing) {
  open_submenu_on(1);
  tap(KEY_DOWN);
  frame({KEY_X});
  EXPECT_TRUE(tasks_are({scene_task, item_menu_task}));
  // The cursor had been moved to 1; leaving the submenu puts it back to 0.
  EXPECT_EQ(item_action_cursor, 0);
  frame();
  // The row is still 0, so column 4 is slot 4, the first one past the four kinds held.
  item_menu_column = 4;
  tap(KEY_Z);
  EXPECT_TRUE(tasks_are({scene_task, item_menu_task}));
}

TEST_F(ItemMenu, DrawsTheGridTheNameAndTheWrappedDescription) {
  item_menu_column = 1;
  item_menu_row = 0;
  open_item_menu();
  frame();
  // Each flag is raised by whichever kept text matches in both words and position, so the order of
  // drawing does not matter.
  bool count_shown = false, name = false, line0 = false, line1 = false, empty = false;
  const auto& texts = platform::draw_record().texts;
  for (int i = 0; i < texts.kept(); ++i) {
    const platform::DrawnText* t = texts.newest(i);
    const std::string s = utf8(t->sjis);
    count_shown |= s == "x2" && t->x == 184 && t->y == 154;
    name |= s == "餃子" && t->x == 94 && t->y == 319;
    line0 |= s == "パリパリの羽根のついた餃子。" && t->x == 26 && t->y == 369;
    line1 |= s == "食べるとＨＰが３００回復する。" && t->x == 26 && t->y == 397;
  }
  EXPECT_TRUE(count_shown);
  EXPECT_TRUE(name);
  EXPECT_TRUE(line0);
  EXPECT_TRUE(line1);
  // The six free slots show the empty-slot picture.
  int empty_slots = 0;
  const auto& pictures = platform::draw_record().pictures;
  for (int i = 0; i < pictures.kept(); ++i)
    empty_slots += pictures.newest(i)->handle == item_pictures[EMPTY_SLOT_CELL];
  EXPECT_EQ(empty_slots, 6);

  // Nothing held: the box says so.
  hold({});
  frame();
  for (int i = 0; i < texts.kept(); ++i)
    empty |= utf8(texts.newest(i)->sjis) == "アイテムを持っていません";
  EXPECT_TRUE(empty);
}

TEST_F(ItemMenu, WrappedTextBreaksAtSemicolonsAndTwentyCharacters) {
  struct WrapCase {
    const char* what;
    const char* text;
    int max_chars;
    std::initializer_list<const char*> lines;
  };
  // The byte 0x82 opens a two-byte Shift-JIS character that never gets its second half. The string
  // has a name because the table below keeps a bare pointer into it.
  const std::string lone_first_byte = std::string("あい"_sj) + "\x82";
  const WrapCase cases[] = {
      {"a semicolon starts a line", "一二;三"_sj, 100, {"一二", "三"}},
      {"the twenty-first character starts a line",
       "あいうえおかきくけこさしすせそたちつてとな"_sj,
       100,
       {"あいうえおかきくけこさしすせそたちつてと", "な"}},
      {"at most max_chars characters", "唐揚げの山"_sj, 3, {"唐揚げ"}},
      {"a first byte without its second ends the text", lone_first_byte.c_str(), 100, {"あい"}},
      {"ten lines at most",
       "一;二;三;四;五;六;七;八;九;十;十一"_sj,
       100,
       {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the record makes its total count the lines of this one call.
    platform::reset_draw_record();
    draw_wrapped_text(c.text, 26, 369, c.max_chars);
    const auto& texts = platform::draw_record().texts;
    ASSERT_EQ(texts.total, static_cast<int>(c.lines.size()));
    int i = 0;
    for (const char* line : c.lines) {
      // newest counts back from the last text drawn, so of three lines the first is newest(2) and
      // the last newest(0).
      const platform::DrawnText* t = texts.newest(texts.total - 1 - i);
      EXPECT_EQ(utf8(t->sjis), line);
      EXPECT_EQ(t->y, 369 + 28 * i);
      ++i;
    }
  }
}

}  // namespace
