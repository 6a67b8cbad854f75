// Stage 14, the outer wall: the first stage of the fortress, crossed over its walls rather than
// through its gates. Its idea is the fortress's garrison of patrollers, met first one at a time
// where they can be punched in the open, then in a row down a stair and last in a low hall that
// leaves no room to jump them; a descent of flyers guards the climb onto the wall.
// - the gate, beside the girl, on firm ground; a gentle ramp to the edge of the glacis;
// - the glacis: three gaps with spikes at their bottom, each a step higher, between two pillars
//   and the wall. A flyer hovers in every gap at the height of the landing, so each jump passes
//   it and its shots; a fall costs a spike hit, and every gap has a ledge within reach to climb
//   out on;
// - the roof of the wall, rising gently to the keep's top: two spiked crenels to jump, a hump
//   between them, gentle ramps and one steep one;
// - the keep's stair: a patroller on its top and one on each step below, each held in place by
//   the step above it, so they are met one at a time and punched with a jump to their level;
//   the lowest paces the head of the long ramp that leads down to the far side;
// - from the ramp's foot a jump over the shaft onto the gunner's pillar, down a short ramp to
//   the walkway: two patrollers, each in its own stretch between two spiked pits, and the edge;
// - the detour: the shaft leads down into the hall under the keep, too low to jump a patroller,
//   where three of them pace between the shaft and the chest of ﾀ1. The chest lies at the far
//   end behind a spiked pit that keeps them off, under a vault high enough to jump it; the way
//   out is a climb back up onto the gunner's pillar.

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
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ｷ2　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．ｷ2　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　／．．．．ｷ2　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  8
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＥＦ．．．．．．．＼　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  9
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＥＦ．．＼　　　　　　．．．．．．．．．．．＼　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 10
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　ＥＦ．．針針針．．．．．．．針針針針．．．．．．．．．．．．．＼　　　　　　　　　　　　　　　　　　　　　"_sj,  // 11
    "　　　　　　　　　　　　　　　　　　　　　　　　Ｆ．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．＼　　　　　　　　　　　　　　　　　　　　"_sj,  // 12
    "　　　　　　　　　　　　　　　　　　　　　　Ａ　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．＼　　　　　　　　　　　　　　　　　　　"_sj,  // 13
    "　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．　　　　　　　　　　　　　　　　　　　"_sj,  // 14
    "　　　　　　　　　　　　　　　　　Ａ　．．　　　．．．．．．．．．．．．　　　　　　　．．．．．．．．．．．．．．．．．．　　イ　　　　　　　　　　　　　　　　"_sj,  // 15
    "　　　　　　　　　　　　　　　　　　　．．針針針．．．．．．．．．．．．　　　　　　　　　　　　　　　　　　　　　　　　　　　．．　　　　　　　　　　　　　　　"_sj,  // 16
    "　　　　　　　　　　　　Ａ　．．　　　．．．．．．．．．．．．．．．．．　　　　　　　　　　　　　　　　　　　　　　　　　　　．．＼　　　　　　　　　　　　　　"_sj,  // 17
    "　　　　　　　　　　　　　　．．針針針．．．．．．．．．．．．．．．．．　　　ﾀ1　　　　　　　　　ｷ2　　　　　ｷ2　　　　　ｷ2　．．．＼ｷ2　　　　　ｷ2　　　　　　"_sj,  // 18
    "　　　　　　女　ＥＦ．　　　．．．．．．．．．．．．．．．．．．．．．．．．．．針針．．．．．．．．．．．．．．．．．．．．．．．．．．．．針針針．．針針針．．"_sj,  // 19
    "．．．．．．．．．．．針針針．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 20
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 21
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 22
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 23
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 24
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 25
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 26
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 27
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 28
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 29
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 80, 30));

}  // namespace

constinit const StageTable STAGE_14{
    .width = 80,
    .height = 30,
    .links = {{13, 1248, 266}, {15, 32, 810}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
