// Stage 3, the turrets' corridor: a walkway between a ceiling of turrets and a deep floor, on
// the way to the save room. The turrets fire their fans of five every 170 frames wherever the
// hero is, so the stage is read by their rhythm: wait in a roof's shade while a fan breaks on
// it, then cross in the pause.
// - The first and the third turret hang in notches of the ceiling: the stones on either side
//   catch every shot of the fan that leaves at a slant, so only the one aimed nearly straight
//   down gets out, one slow orb a volley falling under the turret. The entry is quiet that way,
//   and the valley's slabs are crossed between two orbs that can be watched the whole way down.
// - From the entry, a walkway broken by pits four tiles deep (a fall costs time, not hit points:
//   a double jump gets out), with two stalkers on it, under the first turret's orbs;
// - a covered trench under the second turret, the first to fire its whole fan: a roof whose
//   shade stops its shots, a rest, and the place to learn the rhythm. Each trench opens one
//   tile beyond its roof at both ends, since the hero's head does not pass under a roof from
//   the walkway: he steps down into the shade and jumps out where the sky is open; the roof can
//   also be crossed on top, in the fans;
// - two more stalkers, then the valley: two slabs to jump across at walkway height, the third
//   turret's orbs dropping between them, and below them the deep floor with the treasure chest
//   of 唐揚げ, one spike beside it, and a step on the far side to climb back out;
// - the last stretch: one more pit, then a long covered trench from under the fourth turret to
//   the edge into the save room, so its whole fans break on the roof over the hero's head,
//   whichever way he comes: a hero back from the save room steps down into it at once, waits
//   out the volley that greets him, and climbs out at its far end in the pause.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "　　　　　　．弾．　　　　　　　　　　　　　　　　　　弾　　　　　　　　　　　　　　　　　　　．弾．　　　　　　　　　　　　　　　　　　　　　　弾　　　　　　　"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  5
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢＢＢＢ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢＢＢＢＢＢＢ　　"_sj,  //  7
    "　　　　　　　　　　　　　　キ　　　　キ　　　　　　　　　　　　　　　　　　キ　　キ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  8
    "ＢＢＢＢＢＢＢＢＢＢ　　ＢＢＢＢＢＢＢＢＢＢ　　　　　　　　　　ＢＢ　　　ＢＢＢＢＢＢ　ＢＢＢ　　　ＢＢＢ　　　ＢＢＢＢＢＢ　　　ＢＢＢＢ　　　　　　　　　　Ｂ"_sj,  //  9
    "．．．．．．．．．．　　．．．．．．．．．．　　　ＢＢＢＢＢＢＢ．．　　　．．．．．．　．．．　　　．．．　　　．．．．．．　　　．．．．ＢＢＢＢＢＢＢＢＢＢ．"_sj,  // 10
    "．．．．．．．．．．　　．．．．．．．．．．　　　．．．．．．．．．　　　．．．．．．　　　　　　　　　　　　　．．．．．．　　　．．．．．．．．．．．．．．．"_sj,  // 11
    "．．．．．．．．．．　　．．．．．．．．．．　　　．．．．．．．．．　　　．．．．．．　　　　　　　　　　　　　．．．．．．　　　．．．．．．．．．．．．．．．"_sj,  // 12
    "．．．．．．．．．．ＢＢ．．．．．．．．．．ＢＢＢ．．．．．．．．．ＢＢＢ．．．．．．　　　　　　　　　　　　Ｂ．．．．．．ＢＢＢ．．．．．．．．．．．．．．．"_sj,  // 13
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 14
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．　　　　宝　　針　　　　．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 15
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

constinit const StageTable STAGE_03{
    .width = 80,
    .height = 30,
    .links = {{2, 2528, 266}, {4, 32, 266}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
