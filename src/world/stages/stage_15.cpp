// Stage 15, the hall of blades: a long fortress hall, six tiles high, swept from floor to
// ceiling by bladed pillars that slide back and forth all in step, with two crushers hanging in
// recesses of its vault. Its idea is timing: a pillar cannot be jumped, only let by. The floor is
// cut into trenches two tiles deep, where the hero stands below the blades' reach, and single
// stones stand between the trenches; each stone is crossed in the moment no blade is over it.
// - from the low gate of the entry, down into the first trench. The first blade slides away
//   from the hero at the start: the stone after it is crossed behind it, with room to spare;
// - a long trench under the twin blades, which sweep as one: the hero lets them pass over him on
//   their way back, and crosses the second stone behind them;
// - a short trench, a floor to stand on (the twins reach its edge only at the end of their
//   sweep), and the first crusher to walk under while it rises;
// - the long hall: four blades. The first stone stands behind the first blade alone, the next
//   ones in the gaps between two blades, each gap narrower than the last, so the crossing is the
//   same three times with less room each time;
// - out of the last trench under the second crusher, whose floor the last blade reaches too:
//   climb out as the blade turns away and the crusher rises;
// - the save point under a high vault, a rest before the descent that follows, and the low gate
//   of the exit. Coming from the right, the same stones are crossed in the gaps as the blades
//   slide the other way.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  0
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  1
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  2
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  5
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  8
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  9
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 10
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 11
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 12
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 13
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 14
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 15
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 16
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　Ｂ　　　　　　ＢＢＢ"_sj,  // 17
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　Ｂ　　　　　　ＢＢＢ"_sj,  // 18
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　Ｂ　　　　　　ＢＢＢ"_sj,  // 19
    "ＢＢＢ　　　　　　　　　　　　　　　　　　　　　　　　　　　潰　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　潰　　　　　　　　ＢＢＢ"_sj,  // 20
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 21
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 22
    "　　　　　　　剣　　　　　　剣　　剣　　　　　　　　　　　　　　　　　剣　　　　　　　剣　　　　　　剣　　　　　剣　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 23
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 24
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　Ｓ　　　　　　　"_sj,  // 25
    "．．．．．　　　　　．　　　　　　　　　　　．　　　．．．．．．．　　　　　．　　　　　　　　　．　　　　　　　　　．　　　　　　．．．．．．．．．．．．．．．"_sj,  // 26
    "．．．．．　　　　　．　　　　　　　　　　　．　　　．．．．．．．　　　　　．　　　　　　　　　．　　　　　　　　　．　　　　　　．．．．．．．．．．．．．．．"_sj,  // 27
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 28
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 29
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 30
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 80, 31));

}  // namespace

constinit const StageTable STAGE_15{
    .width = 80,
    .height = 31,
    .links = {{14, 2528, 586}, {16, 32, 298}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
