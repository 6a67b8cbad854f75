// Stage 9, the shaft: a cave climbed from its floor to a gallery under the roof, storey by
// storey, each ledge in sight of the one below it (none lies more than four tiles higher or
// lower, so the camera always shows where a jump lands and where a drop ends). The way zigzags
// across the cave, and a missed jump costs the climb back, never a spike.
// - the floor, beside the entry from the cave below: a gentle ramp, a step and a ladder climbed
//   where a fall only lands on the floor again, under the first flyer;
// - the lower trough: a pit held by two stalkers between two steps that keep them in; crossed
//   from its right step, where they are punched from above as they come;
// - a ledge on the left wall and the gallery: a ramp rising to the right under the second flyer,
//   a jump over to the foot of the second ladder, which ends beside the hall's right step;
// - the hall, a second trough of two stalkers, under the shelf of the chest of ﾀ3 (a jump
//   straight up from the right step and over onto it: the detour of this storey);
// - from the hall's left step a gentle stair up to the gunners' shelf: two triple gunners on
//   the wall's ledge, and behind them, past a spike, the chest of ﾀ4 in the corner;
// - the last climb, two slabs up past two flyers, to the roof gallery, where a ridge holds
//   a stalker back from the way out to the next cave on the right.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  3
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  4
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  5
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  6
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  7
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  8
    "．．．．．．．．．．．　　　　　　　　　　　　　　　　　　．"_sj,  //  9
    "．．．．．．．．．．．　　　　　　　　　　　　　　　　　　．"_sj,  // 10
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 11
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 12
    "．　　　　　　　　　　　　　　　　　　．　　　　キ　　　　　"_sj,  // 13
    "．　　　　　　Ａ　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 14
    "．　　　　　　　　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 15
    "．　　　　　　　　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 16
    "．　　　　　　　　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 17
    "．　　　　　　　　　　　　ＢＢＢＢ．．．．．．．．．．．．．"_sj,  // 18
    "．　　　　　　Ａ　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 19
    "．　　　　　　　　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 20
    "．　　　　　　　　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 21
    "．　　　　　　　ＢＢＢＢ　　　　　．．．．．．．．．．．．．"_sj,  // 22
    "．　　　　　　　　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 23
    "．　　　　　　　　　　　　　　　　．．．．．．．．．．．．．"_sj,  // 24
    "．ﾀ4針　イイ　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 25
    "．．．．．．　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 26
    "．．．．．．　　　　　　　　　　　　　　　　ﾀ3　　　　　　．"_sj,  // 27
    "．．．．．．　　　　　　　　　　　　ＢＢＢＢＢ　　　　　　．"_sj,  // 28
    "．．．．．．　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 29
    "．．．．．．ＣＤ　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 30
    "．．．．．．．．ＣＤ　　　　　　　　　　　　　　　　　　　．"_sj,  // 31
    "．．．．．．．．．．ＢＢＢ　　　　　キキ　　　ＢＢ梯　　　．"_sj,  // 32
    "．．．．．．．．．．ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ梯　　　．"_sj,  // 33
    "．．．　　　　　　　　　　　　　　　　　　　　　　梯　　　．"_sj,  // 34
    "．．．　　　　　　　　　　　　　　　　　　　　　　梯　　　．"_sj,  // 35
    "．．．　　　　　　　　　　　　　　　　　　　　　　梯　　　．"_sj,  // 36
    "．．．　　　　　　　　　　　　　　　　　　　　　　ＢＢＢＢ．"_sj,  // 37
    "．．．　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 38
    "．．．　　　　Ａ　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 39
    "．．．　　　　　　　　　　　　　／．．．．．＼　　　　　　．"_sj,  // 40
    "．　　　　　　　　　　　　　　／．．．．．．．＼　　　　　．"_sj,  // 41
    "．　　　　　　　　　　　　　／．．．．．．．．．　　　．．．"_sj,  // 42
    "．　　　　　　　　　　　　／．．．．．．．．．．　　　．．．"_sj,  // 43
    "．　　　　　　　　．．．．．．．．．．．．．．．　　　．．．"_sj,  // 44
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　．．．"_sj,  // 45
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　．．．"_sj,  // 46
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　．．．"_sj,  // 47
    "．　　ＢＢＢＢ　　　　　　　　　　　　　　　　　　　　．．．"_sj,  // 48
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　．．．"_sj,  // 49
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 50
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 51
    "．　　　　　　　　ＢＢＢＤ　　　　　キキ　　ＢＢＢ　　　　．"_sj,  // 52
    "．．．　　　　　　ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　．"_sj,  // 53
    "．．．　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 54
    "．．．　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 55
    "．．．　　　　　　　　　　　　　　　　　　　　　梯ＢＢＢＢ．"_sj,  // 56
    "．．．　　　　　　　　　　　　　　　　　　　　　梯　　　　．"_sj,  // 57
    "．．．　　　　　　　　　　　　　　　　　　　　　梯　　　　．"_sj,  // 58
    "．　　　　　　Ａ　　　　　　　　　　　　　　　　梯　　　　．"_sj,  // 59
    "．　　　　　　　　　　　　　　　　　　　　　　　梯　　　　．"_sj,  // 60
    "．　　　　　　　　　　　　　　　　　　．．．．．．ＣＤ　　．"_sj,  // 61
    "．　　　　　　　　　　　　　　　　　　．．．．．．．．ＣＤ．"_sj,  // 62
    "．　　　　　　　　　　　　　　　　　　．．．．．．．．．．．"_sj,  // 63
    "　　　　　　　　　　　　　ＥＦ．．．　．．．．．．．．．．．"_sj,  // 64
    "　　　　　　　　　　　ＥＦ．．．．．　．．．．．．．．．．．"_sj,  // 65
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 66
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 67
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 68
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 69
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 30, 70));

}  // namespace

constinit const StageTable STAGE_09{
    .width = 30,
    .height = 70,
    .links = {{8, 2528, 586}, {10, 32, 266}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
