// Stage 2, the gunners' heights: the rising lift under fire, then a climb of steps to the
// triple gunners on the hilltops. The hero comes in at the foot of the stage and meets:
// - slopes up to the rising lift, with two triple gunners on the mound beside it: their shots
//   come in threes and then pause, so the shield held through a burst carries him up safely.
//   The lift's column is kept clear of terrain from bottom to top, so nothing scrapes its rider;
//   at the top a short hop crosses to the plateau;
// - on the plateau, small humps, a spike trough, a walker coming the other way, and three
//   stalkers: the stalkers and walker of stage 1 and stage 0 together;
// - the climb: steps two and three tiles high with slopes back down between them, up to three
//   hilltops held by one, two and two triple gunners, the last across a spike trough; then down
//   to the edge into stage 3.
// Below the plateau, past the mound's gunners instead of up the lift, a cave whose roof slopes
// down to it holds a chest of 大トロ, guarded by a spike trough between two humps; the lift is
// the way back up.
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
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　イイ　　　　ＢＢＢＢＢ　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　イ　　　ＢＢＢＢ　　　．．．．．　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢＢ＼　　．．．．針針針．．．．．　　"_sj,  //  8
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．＊＼　．．．．．．．．．．．．ＢＢ"_sj,  //  9
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．＊Ｂ．．．．．．．．．．．．．．"_sj,  // 10
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢ＼　　　Ｂ．．．．．．．．．．．．．．．．．．．．"_sj,  // 11
    "　　　　　　　　　　　　**　　　　　　　　　　　　　　　　　　　　　ＢＢ＼　　　　ＢＢ＼　　　　　　　　　．．＊＼　　．．．．．．．．．．．．．．．．．．．．．"_sj,  // 12
    "　　　　　　　　　　ＢＢＢＢＢＢＣＤ　　ＢＢＣＤ　　　　　ハ　　　　．．＊＼　　　．．＊＼　**キ　キ　キ　．．．＊＼　．．．．．．．．．．．．．．．．．．．．．"_sj,  // 13
    "　　　　　　　　　　．．．．．．．．ＢＢ．．．．Ｂ針針針ＢＢＢＢＢＢ．．．＊ＢＢＢ．．．＊ＢＢＢＢＢＢＢＢ．．．．＊Ｂ．．．．．．．．．．．．．．．．．．．．．"_sj,  // 14
    "　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 15
    "　　　　　　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 16
    "　　　　　　　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 17
    "　　　　　　　　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 18
    "　　　　　　　　　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 19
    "　　　　　　　　　　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 20
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 21
    "　　　　　　ＥＦ上　　　　　　　　　　　　　　　　　　　//．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 22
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
