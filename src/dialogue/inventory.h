// The hero's inventory: up to ten different kinds of item, up to ten of each. Food is found in
// chests and traded with the characters; the sword comes from a trade and only has to be
// carried. The counts are the save record's own field (item_count), so saving and loading
// carry them; the held list is the grid order of the item menu.
#pragma once

#include "text/language.h"
#include "world/save_record.h"

using ItemId = int;

constexpr int ITEM_TABLE_ROWS = 20;
constexpr int MAX_HELD_KINDS = 10;
constexpr int MAX_ITEM_COUNT = 10;
constexpr ItemId ITEM_KARAAGE = 0;
constexpr ItemId ITEM_OTORO = 1;
constexpr ItemId ITEM_GYOZA = 2;
constexpr ItemId ITEM_HAMBURG = 3;
constexpr ItemId ITEM_NIKUMAN = 4;
constexpr ItemId ITEM_PIZZA = 5;
constexpr ItemId ITEM_TAKOYAKI = 6;
constexpr ItemId ITEM_SWORD = 7;

struct ItemRow {
  Translated name;
  Translated description;  // ";" starts a new line
  int heal;                // hit points "使う" gives back; 0 for what is not eaten
  Translated used_text;    // the talk text after eating, both nullptr for what is not eaten
};
// By ItemId. Rows 8..19 are placeholders that nothing in the game hands out.
extern const ItemRow ITEM_TABLE[ITEM_TABLE_ROWS];

// The ids held (count above 0) in increasing order, then -1; and how many there are.
extern int held_list[ITEM_KIND_COUNT];
extern int held_kinds;

// Cells of data/image/item.bmp (64x64, sixteen across, four down): cell n shows ItemId n,
// the last cell an empty slot.
constexpr int ITEM_PICTURE_CELLS = 64;
constexpr int EMPTY_SLOT_CELL = 63;
extern int item_pictures[ITEM_PICTURE_CELLS];

// Sounds the item menu and the tile triggers play.
extern int heal_sound;        // data/se/magic-status-cure1.mp3
extern int menu_sound;        // data/se/menu1.mp3: the item menu opens and closes
extern int pickup_sound;      // data/se/decision8.mp3: a chest is opened
extern int save_point_sound;  // data/se/nyu2.mp3

// Empties the inventory, loads its pictures and sounds and puts the menu's cursor on the first
// slot. Runs when a game is started or continued, before a save is read.
void init_inventory();
// The held list again from the counts (after they were read from a save).
void rebuild_held_list();
// One more of the item: false when ten are held already, or when it is a new kind and ten
// kinds are held.
bool add_item(ItemId id);
// One fewer. An id not held stays at 0.
void remove_item(ItemId id);
