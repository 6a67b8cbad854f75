/*
 * Gathers arrival points from the edge links of the stage table, with fixed coordinates for the
 * new game and the boss doors, and tells from a fixed list whether a stage is designed. A stage
 * appears once for each way in.
 */
#include "support/entry_points.h"

#include "world/stage_catalogue.h"
#include "world/stage_map.h"

std::vector<Entry> all_entry_points() {
  std::vector<Entry> entries = {{0, 100, 778, "a new game"}};
  for (int n = 0; n < STAGE_COUNT; ++n) {
    const StageLinks& links = stage_table(n)->links;
    // A negative stage number marks an edge without a link, so it adds no entry.
    if (links.left.stage >= 0) {
      entries.push_back({links.left.stage, links.left.x, links.left.y,
                         "the left edge of stage " + std::to_string(n)});
    }
    if (links.right.stage >= 0) {
      entries.push_back({links.right.stage, links.right.x, links.right.y,
                         "the right edge of stage " + std::to_string(n)});
    }
  }
  // Room 5 gives two entries: its own door, and its exit into stage 6.
  for (int boss_room : {5, 12, 19}) {
    entries.push_back({boss_room, 140, 394, "a boss-room door"});
    entries.push_back(
        {boss_room + 1, 140, 266, "the exit door of stage " + std::to_string(boss_room)});
  }
  return entries;
}

bool stage_is_designed(int n) {
  // Add each large stage here when its design lands.
  static const int DESIGNED[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  for (int d : DESIGNED) {
    if (d == n) return true;
  }
  return false;
}
