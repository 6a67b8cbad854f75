/*
 * Checks the item counts and the list of held kinds worked out from them. Each test lays down a
 * known inventory with hold, changes it through add_item, remove_item or init_inventory, then
 * reads item_count, held_kinds and held_list back. These are globals, so hold clears the whole
 * table before it fills in its pairs.
 */
#include "dialogue/inventory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "support/null_platform.h"

namespace {

using Inventory = NullPlatformTest;

// Empties the inventory and gives it these (id, count) pairs.
void hold(std::initializer_list<std::pair<ItemId, int>> items) {
  for (auto& count : item_count) count = 0;
  for (const auto& [id, count] : items) item_count[id] = static_cast<std::int8_t>(count);
  // The counts were written straight into the table, past add_item and its limits, so the list and
  // held_kinds have to be worked out again here.
  rebuild_held_list();
}

// Id 1 has room left at 3, id 2 is full at 10, and id 10 is the first kind not held.
const std::initializer_list<std::pair<ItemId, int>> TEN_KINDS = {
    {0, 1}, {1, 3}, {2, 10}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}};

TEST_F(Inventory, AddTakesUpToTenOfAKindAndUpToTenKinds) {
  struct AddCase {
    const char* what;
    bool ten_kinds;  // else only two 大トロ are held
    ItemId id;
    bool want;
    // -1 skips the count check, since ids 64 and -1 must not be used to index item_count.
    int want_count;
  };
  const AddCase cases[] = {
      {"a new kind beside one other", false, 0, true, 1},
      {"one more of a held kind", false, 1, true, 3},
      {"an eleventh kind is refused", true, 10, false, 0},
      {"one more of a held kind fits among ten kinds", true, 1, true, 4},
      {"the eleventh of a kind is refused", true, 2, false, 10},
      {"an id outside the table", false, 64, false, -1},
      {"a negative id", false, -1, false, -1},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.ten_kinds)
      hold(TEN_KINDS);
    else
      hold({{1, 2}});
    EXPECT_EQ(add_item(c.id), c.want);
    if (c.want_count >= 0) {
      EXPECT_EQ(item_count[c.id], c.want_count);
    }
    EXPECT_EQ(held_kinds, c.ten_kinds ? 10 : (c.id == 0 ? 2 : 1));
  }
}

TEST_F(Inventory, TheHeldListFollowsTheIdsAndClosesGaps) {
  hold({{6, 2}, {0, 1}, {3, 4}});
  EXPECT_EQ(held_kinds, 3);
  // The pairs were given as 6, 0, 3, but the list runs by id, with -1 right after the last kind.
  EXPECT_EQ(std::vector<int>(held_list, held_list + 4), (std::vector<int>{0, 3, 6, -1}));
  remove_item(0);
  EXPECT_EQ(held_kinds, 2);
  EXPECT_EQ(std::vector<int>(held_list, held_list + 3), (std::vector<int>{3, 6, -1}));
  EXPECT_EQ(held_list[ITEM_KIND_COUNT - 1], -1);
  // Nothing to take away: the count stays at 0, never below.
  remove_item(0);
  remove_item(-1);
  remove_item(ITEM_KIND_COUNT);
  EXPECT_EQ(item_count[0], 0);
  EXPECT_EQ(held_kinds, 2);
}

TEST_F(Inventory, InitEmptiesEverything) {
  hold(TEN_KINDS);
  init_inventory();
  EXPECT_EQ(held_kinds, 0);
  EXPECT_EQ(held_list[0], -1);
  for (auto count : item_count) EXPECT_EQ(count, 0);
}

}  // namespace
