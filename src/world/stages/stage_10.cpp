// Stage 10, the crusher gallery: the last cave before the save room, a low corridor of ruins under
// six crushers. Each head slams down onto the floor and climbs back on a beat of 144 frames; the
// normal ones fall first, the lowered ones rise first, so that neighbours of the two kinds slam 48
// frames apart. A head is solid: walking into one that is low stops the hero beside it, safe, and
// he goes under as it climbs, so each crusher is passed by waiting for its slam and walking on.
// The roof is low: a held jump fits under it, a double jump bumps it.
// - from the entry, the first crusher alone over flat floor, with room on both sides to watch it
//   and learn the beat; after it one spike in the floor, to be hopped before the next;
// - the first lowered crusher, and behind it a ruined block to climb out of its reach; below the
//   block a patroller paces an island walled by the block and ended by a pit of two spikes. Its
//   reach stops short of the block's near half: the hero waits there and jumps over it as it
//   comes back to the wall, landing behind it with the whole island to the pit;
// - rest before the middle pair: a crusher, then a perch of two stones over the second
//   patroller's pen, and on the pen's far side a stone against the lowered crusher's lane. The
//   patroller reaches neither the perch's near half nor the stone's end by the lane, so the way
//   on waits on the perch, leaps the pen as the lowered head sets off down, and is stopped on the
//   stone by the head until it climbs; no spike waits under a leap that meets a low head;
// - a flyer over a spike and the third patroller's island, then a pit before the last pair: a
//   crusher and a lowered one with a single tile of floor between their heads, where whoever
//   walks on is stopped by the second head, out of the first one's reach, until it rises;
// - the last flyer over two wide pits and a last pit of two spikes, and the way out to the save
//   room.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "　　　　　　潰　　ＢＢＢ　　　ﾂ2　　　　　　　　　　ＢＢ　　　潰　　　　　　　　　ﾂ2　　　　　　　　　　ＢＢ　　潰　　　　ﾂ2　　　　ＢＢＢ　　　　　　ＢＢＢ　　"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  5
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　Ａ　　　　　　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　Ａ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　ＢＢｷ2　　　　　　　　　　　　　ＢＢ　ｷ2Ｂ　　　　　　　　　ｷ2　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  8
    "．．．．．．．．．．針．．．．．．．．．．．．．針針．．．．．．．．．．．．．．．．．．．針．．．．針針．．．．．．．．．．．．．針針針．．．針針針．．針針．．"_sj,  //  9
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 10
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 11
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 12
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 13
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 14
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 15
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 16
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 17
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 18
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 19
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 20
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 21
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 22
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 23
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 24
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 25
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 26
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 27
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 28
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 29
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 80, 30));

}  // namespace

constinit const StageTable STAGE_10{
    .width = 80,
    .height = 30,
    .links = {{9, 928, 426}, {11, 32, 266}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
    .resets_camera_y = true,
};
