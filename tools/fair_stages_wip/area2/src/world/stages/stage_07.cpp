// Stage 7, the sunken ruins: the first cave of the second area. A chasm over the spike row
// splits it, and the only bridge is a row of three falling floors high under the roof: each
// drops away once stood on, so it is crossed by jumping from plank to plank, never by walking.
// - from the entry, beside the gentleman, a ruined tower climbed by three double jumps (on to a
//   block, back left to a ledge, right again to its top) up to the bridge, under a flyer;
// - the bridge of falling floors over the chasm; a patroller paces an island in it, and a fall
//   costs a spike hit and a double jump back out onto the island or the far floor;
// - on the far side a landing under the roof, and beside it, one jump further, the chest of
//   ﾀ1 in an alcove of the rock face. Under that jump a slab catches whoever falls short or
//   walks off the landing, and a step below it leads down to the low road, each drop in view
//   of the ledge before it: a stone at the step's far end stops whoever runs along it toward the
//   chasm, and the road reaches under that end. The same slab and step lead up again for
//   whoever comes from the right;
// - the low road under the rock: humps and dips each held by a patroller, a triple gunner on a
//   slab over the chest of ﾀ5, three patrollers in a row and two narrow gaps over the spike row,
//   a second gunner on a slab from which a jump clears the patrollers below it, and a last
//   gunner before the edge into the next cave. The second gap is a single tile, so that the
//   jump from the gunner's slab comes down on the road beyond it, in view, and not in the gap.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "．．．　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  5
    "　　　　　　　Ａ　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　ﾀ1　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  8
    "　　　　　ＢＢＢＢ　　落　　　落　　　落　ＢＢＢ　　　　ＢＢＢＢ．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  9
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 10
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 11
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 12
    "ＢＢ　　　　　　　　　　　　　　　　　　　　　　ＢＢＢＢ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 13
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 14
    "　　　　　　　　　　　　　　　　　　　　Ｂ　　　　　　　　　　　　　　　　イ　　　　　　　　　　　　　　　　　　　　　　　　　イ　　　　　　　　　　　　　　　　"_sj,  // 15
    "　　　　　　　　　　　　　　　　　　　　　ＢＢＢ　　　　　　　　　　　　ＢＢＢ　　　ＢＢ　　　　　　　　　　　　　　　　　　ＢＢＢ　　　　　　　　　　　　　　　"_sj,  // 16
    "　　　　　ＢＢＢＢ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 17
    "　　　　　ＢＢＢＢ　　　　　　　　　　　　　　　　　　ｷ2　　　　　ｷ2　　　　　　　　　　　　　ｷ2　　　　　ｷ2　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 18
    "　　紳　　ＢＢＢＢ　　　　　　ｷ2　　　　　　　　ＥＦＢＢＢ　ｷ2　ＢＢＢＣＤﾀ5　　　ｷ2　ｷ2　ｷ2ＢＢＢ　ｷ2　ＢＢＢ　　　　ｷ2　　　　ｷ2　ｷ2　ｷ2　　　イＥＦＢＣＤ　　"_sj,  // 19
    "．．．．．．．．．　　　　　ＢＢＢＢ　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．　　．．．．．．．．．．．　．．．．．．．．．"_sj,  // 20
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 21
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 22
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 23
    "針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針"_sj,  // 24
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 25
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 26
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 27
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 28
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 29
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 80, 30));

}  // namespace

constinit const StageTable STAGE_07{
    .width = 80,
    .height = 30,
    .links = {{6, 1248, 266}, {8, 32, 842}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
