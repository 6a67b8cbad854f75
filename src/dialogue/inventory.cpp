/*
 * Keeps two views of what the hero carries. The counts in item_count are the source, and held_list
 * with held_kinds is derived from them. add_item and remove_item change one count and then rebuild
 * the whole list, so the two agree afterwards. Code that writes item_count directly has to call
 * rebuild_held_list itself. init_inventory clears the counts, so a save must be read after it, not
 * before.
 */
#include "dialogue/inventory.h"

#include "dialogue/item_menu.h"
#include "frame/resources.h"
#include "platform/platform.h"
#include "text/sjis.h"

namespace {

constexpr Translated UNSET_TEXT{"未設定"_sj, "Unset"_sj};
// The null text is what use_selected_item tests to tell food from the rest; a heal of 0 is not
// looked at.
constexpr Translated NOT_EATEN{nullptr, nullptr};
constexpr ItemRow UNSET{UNSET_TEXT, UNSET_TEXT, 0, NOT_EATEN};

}  // namespace

// English names fit the name box of the item menu: at most 15 half-width characters.
const ItemRow ITEM_TABLE[ITEM_TABLE_ROWS] = {
    {{"唐揚げ"_sj, "Fried Chicken"_sj},
     {"ジューシーな唐揚げ。;食べるとＨＰが１００回復する。"_sj,
      "Juicy, golden fried chicken.;Eat it to restore 100 HP."_sj},
     100,
     {"ＨＰが１００回復した！BE"_sj, "Restored 100 HP!BE"_sj}},
    {{"大トロ"_sj, "Fatty Tuna"_sj},
     {"脂ののった大トロの刺身。;食べるとＨＰが１５０回復する。"_sj,
      "Rich, melt-in-your-mouth tuna sashimi.;Eat it to restore 150 HP."_sj},
     150,
     {"ＨＰが１５０回復した！BE"_sj, "Restored 150 HP!BE"_sj}},
    {{"餃子"_sj, "Gyoza"_sj},
     {"パリパリの羽根のついた餃子。;食べるとＨＰが３００回復する。"_sj,
      "Gyoza with crackly, golden wings.;Eat them to restore 300 HP."_sj},
     300,
     {"ＨＰが３００回復した！BE"_sj, "Restored 300 HP!BE"_sj}},
    {{"ハンバーグ"_sj, "Hamburg Steak"_sj},
     {"肉汁がたっぷり詰まったハンバーグ。;食べるとＨＰが２００回復する。"_sj,
      "A hamburg steak bursting with juice.;Eat it to restore 200 HP."_sj},
     200,
     {"ＨＰが２００回復した！BE"_sj, "Restored 200 HP!BE"_sj}},
    {{"肉まん"_sj, "Meat Bun"_sj},
     {"肉のおまんじゅう。;食べるとＨＰが１５０回復する。"_sj,
      "A soft steamed bun full of meat.;Eat it to restore 150 HP."_sj},
     150,
     {"ＨＰが１５０回復した！BE"_sj, "Restored 150 HP!BE"_sj}},
    {{"ピザ"_sj, "Pizza"_sj},
     {"とろけたチーズがおいしいピザ。;食べるとＨＰが１００回復する。"_sj,
      "Pizza with gooey, melty cheese.;Eat it to restore 100 HP."_sj},
     100,
     {"ＨＰが１００回復した！BE"_sj, "Restored 100 HP!BE"_sj}},
    {{"たこ焼き"_sj, "Takoyaki"_sj},
     {"外はカリっと、中はとろとろのタコ焼き。;食べるとＨＰが１００回復する。"_sj,
      "Takoyaki: crisp outside, molten inside.;Eat them to restore 100 HP."_sj},
     100,
     {"ＨＰが１００回復した！BE"_sj, "Restored 100 HP!BE"_sj}},
    {{"剣"_sj, "Sword"_sj},
     {"とても切れ味の良い剣。"_sj, "A sword with a wicked-sharp edge."_sj},
     0,
     NOT_EATEN},
    {{"アイテム８"_sj, "Item 8"_sj}, UNSET_TEXT, 0, NOT_EATEN},
    {{"アイテム９"_sj, "Item 9"_sj}, UNSET_TEXT, 0, NOT_EATEN},
    {{"アイテム１０"_sj, "Item 10"_sj}, UNSET_TEXT, 0, NOT_EATEN},
    {{"アイテム１１"_sj, "Item 11"_sj}, UNSET_TEXT, 0, NOT_EATEN},
    {{"アイテム１２"_sj, "Item 12"_sj}, UNSET_TEXT, 0, NOT_EATEN},
    {{"アイテム１３"_sj, "Item 13"_sj}, UNSET_TEXT, 0, NOT_EATEN},
    UNSET,
    UNSET,
    UNSET,
    UNSET,
    UNSET,
    UNSET,
};

int held_list[ITEM_KIND_COUNT];
int held_kinds = 0;

int item_pictures[ITEM_PICTURE_CELLS];
int heal_sound = platform::INVALID_HANDLE;
int menu_sound = platform::INVALID_HANDLE;
int pickup_sound = platform::INVALID_HANDLE;
int save_point_sound = platform::INVALID_HANDLE;

namespace {

// item_pictures starts as zeros, not as INVALID_HANDLE, so the first init marks the cells as
// unloaded before the reload sees them. Later runs must skip that, or the handles still loaded
// would be lost.
bool pictures_initialised = false;

// The bound is the length of held_list, not ITEM_TABLE_ROWS; lookups in ITEM_TABLE need their own
// check.
bool valid_id(ItemId id) {
  return id >= 0 && id < ITEM_KIND_COUNT;
}

}  // namespace

void init_inventory() {
  for (auto& count : item_count) count = 0;
  rebuild_held_list();
  if (!pictures_initialised) {
    for (int& handle : item_pictures) handle = platform::INVALID_HANDLE;
    pictures_initialised = true;
  }
  reload_divided_picture(item_pictures, "data/image/item.bmp", ITEM_PICTURE_CELLS, 16, 4, 64, 64);
  reload_effect_sound(heal_sound, "data/se/magic-status-cure1.mp3");
  reload_effect_sound(pickup_sound, "data/se/decision8.mp3");
  reload_effect_sound(menu_sound, "data/se/menu1.mp3");
  reload_effect_sound(save_point_sound, "data/se/nyu2.mp3");
  item_menu_column = 0;
  item_menu_row = 0;
}

// Two of item 0 and one of item 6 give 0, 6, -1, ... and held_kinds 2.
void rebuild_held_list() {
  held_kinds = 0;
  for (int id = 0; id < ITEM_KIND_COUNT; ++id) {
    if (item_count[id] > 0) held_list[held_kinds++] = id;
  }
  // The tail is rewritten because a kind that ran out would leave its old id behind.
  // item_menu_task reads the entry under the cursor without looking at held_kinds and relies on
  // the -1.
  for (int i = held_kinds; i < ITEM_KIND_COUNT; ++i) held_list[i] = -1;
}

bool add_item(ItemId id) {
  if (!valid_id(id)) return false;
  std::int8_t& count = item_count[id];
  if (count >= MAX_ITEM_COUNT) return false;
  // No count yet means a new kind, which needs a free place in the list. With ten kinds held, one
  // more of a held kind still goes in. A count below 0 is lifted to 0 first, so the item just
  // added makes it 1.
  if (count <= 0) {
    if (held_kinds >= MAX_HELD_KINDS) return false;
    count = 0;
  }
  ++count;
  rebuild_held_list();
  return true;
}

void remove_item(ItemId id) {
  // A count below 0 would make the next save unreadable as a game.
  if (!valid_id(id) || item_count[id] <= 0) return;
  // When the last one goes, the kind leaves the list and the ids after it move up one slot in the
  // menu.
  --item_count[id];
  rebuild_held_list();
}
