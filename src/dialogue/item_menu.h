// The item menu: the item button opens a grid of the held items (five across, two down) over
// the frozen scene, with the name and description of the item under the arrow. Choosing an
// item opens a small submenu: "使う" eats food (hit points back, with a sound and a text) or
// reminds that the sword works by being carried; "捨てる" asks first, and the sword cannot
// be thrown away. The grid cursor stays where it was between openings.
#pragma once

#include "dialogue/inventory.h"

constexpr int ITEM_GRID_COLUMNS = 5;
constexpr int ITEM_GRID_ROWS = 2;

extern int item_menu_column;    // 0..4
extern int item_menu_row;       // 0..1
extern int item_action_cursor;  // 0 "使う", 1 "捨てる"
extern ItemId selected_item;    // the item the submenu acts on

// What the menu says, besides the items' own names and descriptions.
struct ItemMenuTexts {
  Translated title;             // over the grid, in the box (64, 94)-(264, 134)
  Translated nothing_held;      // in the description box when nothing is held
  Translated use, discard;      // the submenu's two lines
  Translated sword_used;        // talk window: the sword is not eaten
  Translated discard_question;  // talk window, stopped at "S" for the answer
  Translated yes_no;            // the answer's choice window
  Translated sword_kept;        // talk window: the sword cannot be thrown away
  Translated discarded;         // talk window
};
extern const ItemMenuTexts ITEM_MENU_TEXTS;
// Where the discard question's choice window stands.
constexpr int DISCARD_CHOICE_X = 400;
constexpr int DISCARD_CHOICE_Y = 300;
constexpr int DISCARD_CHOICE_WIDTH = 160;
constexpr int DISCARD_CHOICE_HEIGHT = 72;

// The game scene's item button: consumes the press and the held direction (so the new cursor
// does not jump at once), plays the menu sound and opens the grid.
void open_item_menu();

void item_menu_task(int phase);
void item_action_task(int phase);
// The answer to "本当に捨てますか？": 0 "はい" throws the item away, 1 "いいえ" keeps it.
void discard_answer(int choice);

// Draws a Shift-JIS text in white from (x, y), 28 pixels a line: ";" starts a new line, a line
// holds 20 characters, at most max_chars characters and 10 lines. Half-width characters of an
// English text count as half a character each.
void draw_wrapped_text(const char* text, int x, int y, int max_chars);
