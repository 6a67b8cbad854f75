// Stage 2, the gunners' heights: the rising lift under fire, then a climb of steps to the
// triple gunners on the hilltops. The hero comes in at the foot of the stage and meets:
// - slopes up to the rising lift, with two triple gunners beside it. The plateau's face comes
//   down as a cliff right beside the lift's column, so that from the foot the lift reads as the
//   way up the cliff (the top of its ride lies behind the hit-point bar until the hero rides it,
//   so the cliff has to say it); the gunners stand in a niche under the cliff's overhang. Their
//   shots come in threes and then pause, so the shield held through a burst carries him up
//   safely. The lift's column is kept clear of terrain from bottom to top, so nothing scrapes
//   its rider; at the top a short hop crosses to the plateau;
// - past the gunners, under the overhang, the ground runs on into a cave whose roof slopes down
//   to a chest of 大トロ, guarded by a spike trough between two humps: the low way in tells a
//   detour from the way on, and the lift is the way back up;
// - on the plateau, small humps, a spike trough, a walker coming the other way, and three
//   stalkers: the stalkers and walker of stage 1 and stage 0 together;
// - the climb: steps two and three tiles high with slopes back down between them, up to three
//   hilltops held by one, two and two triple gunners. At the foot of each step its own edge
//   hides the hero from the gunners above, so he can let a burst go by before he jumps; the
//   last hilltop is reached over a spike trough onto a landing as high as its two gunners, so
//   their shots come level and the shield takes them; then down to the edge into stage 3.
// Going back, every step of the climb is a jump down, and the lift (or a drop beside it) takes
// the hero down to the foot.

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
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　イイ　　　"_sj,  //  5
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　イイ　　　ＢＢＢＢＢＢ　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　イ　　　ＢＢＢ　　　．．．．．．　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢＢ＼　　．．．針針針．．．．．．　　"_sj,  //  8
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．＊＼　．．．．．．．．．．．．ＢＢ"_sj,  //  9
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．＊Ｂ．．．．．．．．．．．．．．"_sj,  // 10
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢ＼　　　Ｂ．．．．．．．．．．．．．．．．．．．．"_sj,  // 11
    "　　　　　　　　　　　　**　　　　　　　　　　　　　　　　　　　　　ＢＢ＼　　　　ＢＢ＼　　　　　　　　　．．＊＼　　．．．．．．．．．．．．．．．．．．．．．"_sj,  // 12
    "　　　　　　　　　　ＢＢＢＢＢＢＣＤ　　ＢＢＣＤ　　　　　ハ　　　　．．＊＼　　　．．＊＼　**キ　キ　キ　．．．＊＼　．．．．．．．．．．．．．．．．．．．．．"_sj,  // 13
    "　　　　　　　　　　．．．．．．．．ＢＢ．．．．Ｂ針針針ＢＢＢＢＢＢ．．．＊ＢＢＢ．．．＊ＢＢＢＢＢＢＢＢ．．．．＊Ｂ．．．．．．．．．．．．．．．．．．．．．"_sj,  // 14
    "　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 15
    "　　　　　　　　　　．．．．．．．　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 16
    "　　　　　　　　　　．．．．．．．　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 17
    "　　　　　　　　　　．．．．．．．　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 18
    "　　　　　　　　　　．．．．．．．　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 19
    "　　　　　　　　　　．．．．．．．　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 20
    "　　　　　　　　　　．．．．．．．　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 21
    "　　　　　　ＥＦ上　　　　　．．．　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 22
    "　　　　　／．．Ｂ　　イ　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 23
    "　　　　／．．．．　イＢ＼　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 24
    "　　**／．．．．．ＢＢ．＊＼　**　ＥＦ＼　　　ＢＣＤ　01　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 25
    "ＢＢＢ．．．．．．．．．．＊ＢＢＢ．．＊針針針．．．ＢＢＢＢＢＢ．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 26
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 27
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 28
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 29
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 80, 30));

}  // namespace

constinit const StageTable STAGE_02{
    .width = 80,
    .height = 30,
    .links = {{1, 2848, 714}, {3, 32, 266}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
