// Stage 17, the gun gallery: the last corridor of the fortress before the save room, a low hall
// under three crushers and three lowered ones, as in the cave gallery of the second area, with
// eight turrets hanging from the roof between them. Each turret fans five slow shots every 170
// frames at wherever the hero is, even from off screen, so the air of the hall is never empty; a
// shot ends on any block and on a crusher's head, and the hero sheltering under a slab of wall or
// behind a head waits out a fan. There are no spikes: the floor is whole, and the danger comes
// from above and from the enemies penned between the heads.
// - from the entry, the first crusher alone, with room on both sides to watch its beat; behind it
//   the first turret over a slab of wall: the place to stand while its fan breaks on the slab and
//   the lowered crusher after it climbs;
// - a patroller penned between two low walls under the twin turrets: hop the first wall, get past
//   him (over his head or through him with a punch) and over the second wall while the pair fans;
// - the middle crusher, then the second patroller walking the long floor under it and under the
//   turret beyond, to the middle lowered crusher;
// - the third patroller's pen under a turret and a flyer, the same test as the first with the
//   flyer's shots in it;
// - the last pair of crushers with a single tile of floor between their heads, where whoever
//   walks on is stopped by the second head until it rises; then the last three turrets with a
//   slab of wall to wait under, a flyer, and a walker that has crept to the last low wall and
//   holds it: over it, or through it, and out to the save room.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "　　　　　　潰　　　弾　　　ﾂ2　　　　　　弾弾　　　　　　潰　　　　弾　　　　ﾂ2　　　　　　　　弾　　　　　潰　　　　ﾂ2　　　弾　　　　弾　　　　　弾　　　　　"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  5
    "　　　　　　　　　ＢＢ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢ　　　Ａ　　　　　　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　Ａ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　Ｂ　　ｷ2　　　　Ｂ　　　　　　　ｷ2　　　　　　　　Ｂ　ｷ2　　　　　Ｂ　　　　　　　　　　　　　　　　　　　Ｂ　　ハ　　　　　　"_sj,  //  8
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
