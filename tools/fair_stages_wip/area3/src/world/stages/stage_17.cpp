// Stage 17, the gun gallery: the last corridor of the fortress before the save room, a low hall
// under three crushers and three lowered ones, as in the cave gallery of the second area, with
// eight turrets hanging from the roof between them. Each turret sits in an embrasure, a block of
// wall on either side of it, so that its fan of five slow shots leaves it only in a steep cone and
// falls in a band under the gun, five tiles wide at the hero's height (the twin turrets fire past
// each other and cover a wider stretch). The turrets fire every 170 frames even from off screen,
// all of them together, so the bands fill and empty in one rhythm that the first gun teaches; a
// shot ends on any block and on a crusher's head, and slabs hung under the roof are the places to
// wait under while a fan falls. There are no spikes: the floor is whole, and the danger comes from
// above and from the enemies penned between the heads.
// - from the entry, the first crusher alone, with room on both sides to watch its beat; behind it
//   the first turret over a slab four tiles wide: under it the fan breaks on the slab while the
//   lowered crusher after it climbs;
// - the first pen, under the twin turrets: hop the low wall and get past the patroller (over his
//   head or through him with a punch) while the pair fans. The far side of the pen is the mouth of
//   a covered walk: its roof turns the patroller as a wall would, and under it the hero walks out
//   of the pair's reach up to the middle crusher and waits for its beat;
// - the middle crusher, then the second patroller penned by two low walls under the turret beyond:
//   the foot of the first wall is out of that gun's reach, the place to watch him pace and to
//   choose the moment to leap in with a punch; from the top of the far wall through the middle
//   lowered crusher's lane as it climbs;
// - the third patroller's pen under a turret and a flyer, the same test as the first with the
//   flyer's shots in it; a roof closes the pen's far end, turns the patroller and shelters the
//   hero from the gun while he waits for the last pair of crushers (the flyer still shoots in
//   under it: the shield or a punch answers);
// - the last pair of crushers with a single tile of floor between their heads, where whoever
//   walks on is stopped by the second head until it rises; then a long slab from the lowered
//   crusher's lane past the last turrets, under which their fans break; beyond its end a flyer
//   hovers over the floor before the last low wall, and a walker has crept to the wall and holds
//   it: the flyer punched from below, over the wall or through the walker, a moment under the
//   short roof beyond while the last gun fans, and out to the save room. Crossed from the save
//   room the same shelters serve in turn, and the walker, who never turns, is met from behind.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "　　　　　　潰　　Ｂ弾Ｂ　　ﾂ2　　　　　Ｂ弾弾Ｂ　　　　　潰　　　Ｂ弾Ｂ　　　ﾂ2　　　　　　　Ｂ弾Ｂ　　　　潰　　　　ﾂ2　　Ｂ弾Ｂ　　Ｂ弾Ｂ　　　Ｂ弾Ｂ　　　　"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  5
    "　　　　　　　　ＢＢＢＢ　　　　　　　　　ＢＢＢＢＢＢ　　　　　　　　　　　　　　　　　　　　　ＢＢＢＢ　　　　　　　　　ＢＢＢＢＢＢＢＢＡ　　　ＢＢ　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　Ａ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　Ｂ　　ｷ2　　　　　　　　　　　Ｂｷ2　　Ｂ　　　　　Ｂ　ｷ2　　　　　　　　　　　　　　　　　　　　　　　　　　Ｂ　ハ　　　　　　"_sj,  //  8
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  9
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

constinit const StageTable STAGE_17{
    .width = 80,
    .height = 30,
    .links = {{16, 928, 2090}, {18, 32, 266}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
    .resets_camera_y = true,
};
