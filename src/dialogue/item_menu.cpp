/*
 * Runs the item menu as two tasks, the grid and a submenu pushed over it. The grid moves its
 * cursor, copies the id under it into selected_item and pushes the submenu; from there on the
 * actions work on selected_item, not on the cursor. Eating takes effect at once and is followed by
 * a talk text. Dropping only opens a question, and discard_answer does the removal when the answer
 * comes back.
 */
#include "dialogue/item_menu.h"

#include <algorithm>
#include <cstdio>

#include "dialogue/message_window.h"
#include "frame/input.h"
#include "frame/resources.h"
#include "frame/task_list.h"
#include "frontend/menu_art.h"
#include "platform/platform.h"
#include "player/player.h"
#include "text/sjis.h"

int item_menu_column = 0;
int item_menu_row = 0;
int item_action_cursor = 0;
// Has to outlive the submenu: discard_answer reads it after item_action_task has been removed.
ItemId selected_item = 0;

// Filled by position, and the members share one type, so two swapped rows would still compile.
// Keep the order of ItemMenuTexts.
const ItemMenuTexts ITEM_MENU_TEXTS = {
    {"アイテム一覧"_sj, "Items"_sj},
    {"アイテムを持っていません"_sj, "You aren't carrying any items."_sj},
    {"使う"_sj, "Use"_sj},
    {"捨てる"_sj, "Drop"_sj},
    {"このアイテムは持っているだけで効果があります。BE"_sj,
     "Just carrying this does the trick.BE"_sj},
    {"本当に捨てますか？SE"_sj, "Really drop this item?SE"_sj},
    {"はい;いいえBE"_sj, "Yes;NoBE"_sj},
    {"このアイテムは捨てられませんBE"_sj, "You can't drop this one!BE"_sj},
    {"アイテムを捨てました。BE"_sj, "You dropped the item.BE"_sj},
};

namespace {

constexpr int LINE_HEIGHT = 28;
constexpr int WRAP_LINE_CHARS = 20;
constexpr int WRAP_MAX_LINES = 10;

int cursor_sound = platform::INVALID_HANDLE;

// Column 2 in row 1 is slot 2 + 5 * 1 = 7. Slots count along the rows, as held_list does.
int slot_under_cursor() {
  return item_menu_column + ITEM_GRID_COLUMNS * item_menu_row;
}

// Also turns away the -1 that stands in an empty slot.
bool holds(ItemId id) {
  return id >= 0 && id < ITEM_KIND_COUNT && item_count[id] > 0;
}

void talk(const char* text) {
  open_talk(text, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
}

// Each axis wraps by itself: a step right from column 4 lands on column 0 of the same row, not of
// the next.
void move_grid_cursor() {
  const int across = horizontal_step();
  item_menu_column += across;
  if (item_menu_column >= ITEM_GRID_COLUMNS) item_menu_column = 0;
  if (item_menu_column < 0) item_menu_column = ITEM_GRID_COLUMNS - 1;
  // Down is -1.
  item_menu_row -= vertical_step();
  if (item_menu_row >= ITEM_GRID_ROWS) item_menu_row = 0;
  if (item_menu_row < 0) item_menu_row = ITEM_GRID_ROWS - 1;
}

void draw_item_menu() {
  draw_menu_box(63, 133, 540, 305);
  for (int i = 0; i < ITEM_GRID_COLUMNS * ITEM_GRID_ROWS; ++i) {
    // Slot 7 is column 2, row 1, so it is drawn at x = 94 + 180 = 274 and y = 154 + 70 = 224.
    const int x = 94 + 90 * (i % ITEM_GRID_COLUMNS);
    const int y = 154 + 70 * (i / ITEM_GRID_COLUMNS);
    if (i < held_kinds) {
      const ItemId id = held_list[i];
      platform::draw_picture(x, y, item_pictures[id], false);
      // A count is 8 bits wide, so even "x-128" and its zero fit.
      char count[8];
      std::snprintf(count, sizeof count, "x%d", item_count[id]);
      platform::draw_text(x, y, count, platform::WHITE);
    } else {
      platform::draw_picture(x, y, item_pictures[EMPTY_SLOT_CELL], false);
    }
  }
  platform::draw_picture(64 + 90 * item_menu_column, 170 + 70 * item_menu_row, menu_cursor_picture,
                         true);
  // On an empty slot the id becomes -1, and neither name nor description is drawn. The "nothing
  // held" text appears only when the whole inventory is empty.
  const int slot = slot_under_cursor();
  const ItemId id = slot < held_kinds ? held_list[slot] : -1;
  if (id >= 0 && id < ITEM_TABLE_ROWS) {
    draw_menu_box(64, 314, 314, 354);
    draw_wrapped_text(in_language(ITEM_TABLE[id].name), 94, 319, 10);
    draw_menu_box(10, 360, 630, 460);
    draw_wrapped_text(in_language(ITEM_TABLE[id].description), 26, 369, 100);
  } else if (held_kinds == 0) {
    draw_menu_box(10, 360, 630, 460);
    platform::draw_text(22, 368, in_language(ITEM_MENU_TEXTS.nothing_held), platform::WHITE);
  }
  draw_menu_box(64, 94, 264, 134);
  platform::draw_text(74, 99, in_language(ITEM_MENU_TEXTS.title), platform::WHITE);
}

void use_selected_item() {
  if (selected_item >= 0 && selected_item < ITEM_TABLE_ROWS &&
      ITEM_TABLE[selected_item].used_text.ja != nullptr) {
    // Food is eaten even at full hit points.
    player.hp = std::min(player.hp + ITEM_TABLE[selected_item].heal, player.hp_max);
    platform::play_sound(heal_sound);
    talk(in_language(ITEM_TABLE[selected_item].used_text));
    remove_item(selected_item);
  } else if (selected_item == ITEM_SWORD) {
    talk(in_language(ITEM_MENU_TEXTS.sword_used));
  }
  // talk() may already have pushed the talk task after this one, so the submenu is removed by its
  // function and not as the latest task.
  remove_task(item_action_task);
}

// The box moves with the grid cursor by the same 90 and 70 pixels as the slots. At column 4, row 1
// it spans (492, 236)-(639, 312).
void draw_item_action() {
  const int dx = 90 * item_menu_column;
  const int dy = 70 * item_menu_row;
  draw_menu_box(132 + dx, 166 + dy, 279 + dx, 242 + dy);
  platform::draw_text(184 + dx, 174 + dy, in_language(ITEM_MENU_TEXTS.use), platform::WHITE);
  platform::draw_text(184 + dx, 204 + dy, in_language(ITEM_MENU_TEXTS.discard), platform::WHITE);
  platform::draw_picture(142 + dx, 170 + dy + 32 * item_action_cursor, menu_cursor_picture, true);
}

}  // namespace

void open_item_menu() {
  consume(Item);
  dir_counter = 2;
  platform::play_sound(menu_sound);
  push_task(item_menu_task);
}

// Input is read only in the Top phase, but the grid is drawn in the others too, so it stays
// visible under the submenu and the talk window.
void item_menu_task(int phase) {
  if (phase == Top) {
    move_grid_cursor();
    // Read after the cursor has moved, so a press in the same frame takes the item the arrow ends
    // on.
    const ItemId id = held_list[slot_under_cursor()];
    if (pressed(DecideJump) && holds(id)) {
      // Left unconsumed, the press could reach the submenu as well and use the item at once.
      consume(DecideJump);
      selected_item = id;
      push_task(item_action_task);
    }
    if (pressed(Item) || pressed(CancelAttack)) {
      // Both buttons are consumed whichever was pressed, so the closing press does not act in the
      // scene too; there the item button would open the menu again.
      consume(Item);
      consume(CancelAttack);
      remove_task(item_menu_task);
      platform::play_sound(menu_sound);
    }
  }
  draw_item_menu();
}

void item_action_task(int phase) {
  if (phase == Start) {
    reload_effect_sound(cursor_sound, "data/se/cursor1.mp3");
    item_action_cursor = 0;
    return;
  }
  // Unlike the grid, the submenu is not drawn while another task covers it.
  if (phase == Covered) return;
  // A step up or down moves the cursor, and only a step sounds.
  const int step = vertical_step();
  if (step != 0) platform::play_sound(cursor_sound);
  // Two lines, so the cursor wraps between them: up from 0 gives -1, which becomes 1, and down
  // from 1 gives 2, which becomes 0.
  item_action_cursor -= step;
  if (item_action_cursor < 0) item_action_cursor = 1;
  if (item_action_cursor > 1) item_action_cursor = 0;
  draw_item_action();

  if (pressed(DecideJump)) {
    consume(DecideJump);
    if (item_action_cursor == 0) {
      use_selected_item();
    } else {
      remove_task(item_action_task);
      talk(in_language(ITEM_MENU_TEXTS.discard_question));
      // Opened right after the question and not after its answer: the choice window stays hidden
      // and ignores input until the question's typing stops.
      open_choice_instant(in_language(ITEM_MENU_TEXTS.yes_no), DISCARD_CHOICE_X, DISCARD_CHOICE_Y,
                          DISCARD_CHOICE_WIDTH, DISCARD_CHOICE_HEIGHT, 2, discard_answer);
    }
  } else if (pressed(CancelAttack)) {
    consume(CancelAttack);
    item_action_cursor = 0;
    remove_task(item_action_task);
  }
}

// update_choice closes the question's talk window before calling this, so the texts here can open
// at once instead of being queued. The removal covers ids 0 to 6, those below the sword.
void discard_answer(int choice) {
  if (choice != 0) return;
  if (selected_item == ITEM_SWORD) {
    talk(in_language(ITEM_MENU_TEXTS.sword_kept));
  } else if (selected_item >= 0 && selected_item < ITEM_SWORD) {
    remove_item(selected_item);
    talk(in_language(ITEM_MENU_TEXTS.discarded));
  }
}

void draw_wrapped_text(const char* text, int x, int y, int max_chars) {
  if (text == nullptr) return;
  // Counted in half-width columns: a full-width character takes two.
  const Language language = current_language();
  // 20 full-width characters are 40 bytes, plus the terminating zero.
  char line[2 * WRAP_LINE_CHARS + 1];
  int length = 0;  // bytes, and columns, in line
  int lines = 0;
  int drawn = 0;
  // Does not check the line limit itself; the loop and the last call do. An empty line also moves
  // down, so ";;" leaves a blank one.
  const auto flush = [&] {
    line[length] = 0;
    platform::draw_text(x, y + LINE_HEIGHT * lines, line, platform::WHITE);
    ++lines;
    length = 0;
  };
  // The limit is tested before each character, so a full-width one may pass it by a column: with
  // max_chars 10, 19 columns drawn still let in a two-column character, making 21.
  for (const char* p = text; *p != 0 && drawn < 2 * max_chars && lines < WRAP_MAX_LINES;) {
    if (*p == ';') {
      flush();
      ++p;
      continue;
    }
    const int size = character_bytes(p, language);
    // A first byte without its second ends the text.
    if (size == 2 && p[1] == 0) break;
    // A character never splits over two lines: at 39 columns a full-width one would make 41, so it
    // goes down whole. Breaking only when the next character does not fit also keeps a full line
    // followed by ";" from leaving a blank line.
    if (length + size > 2 * WRAP_LINE_CHARS) {
      flush();
      if (lines >= WRAP_MAX_LINES) break;
    }
    for (int i = 0; i < size; ++i) line[length++] = *p++;
    drawn += size;
  }
  if (length > 0 && lines < WRAP_MAX_LINES) flush();
}
