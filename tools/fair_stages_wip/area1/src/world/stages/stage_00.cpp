// Stage 0, the hills where the game starts: the player's first minute. It teaches one thing at a
// time, each where a mistake costs little, in the order of its signs:
// - the start (column 3) beside the elder, who wants 唐揚げ, and the first sign, which says how
//   signs are read;
// - down two slopes to the spike sign and a small dip of spikes, shallow enough to climb out of;
// - up two steps to the double-jump sign, then a wall four tiles high off a one-tile step, with
//   safe ground below a failed try;
// - on the hill, a chest with 唐揚げ (the elder's wish) and the sign about using items;
// - down gentle slopes to a pit of spikes crossed on one-way platforms: a fall costs a hit,
//   and a double jump up through a platform gets out; the last gap rises onto the far ledge;
// - a one-way ledge to jump up through, onto a hill left by a ladder six tiles long;
// - the attack sign, and three walkers coming along the flat ground to the right edge.
// Going back, the ladder is the way up the hill; every other climb is a jump.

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
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 13
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 14
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 15
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 16
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 17
    "Ｂ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 18
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 19
    "．　　　　　　　　　　　　　　　　　　　　　　00　ｶ6　　　　　　　　　　　　　　　　　　　　　　　　　　　ＢＢＢＢ梯　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 20
    "．　　　　　　　　　　　　　　　　　　　　　ＢＢＢＢＢＣＤ　　　　　　　　　　　　　　　　　　　　　ススス．．．．梯　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 21
    "．　　　　　　　　　　　　　　　　　　　　　．．．．．＊＊ＣＤ　　　　　　　　　　　　　　　　　　　　　　．．．．梯　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 22
    "．　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．ＢＢＢ　　　　　　　　　　　　　ＢＢＢＢＢＢ．．．．梯　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 23
    "．　　　　　爺　　ｶ1　　　　　　　　　　　　．．．．．．．．．．．．　　　　　　　　　　　　　．．．．．．．．．．梯　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 24
    "．ＢＢＢＢＢＢＢＢＢ＼　　　　　　　　　ｶ3Ｂ．．．．．．．．．．．．　　スス　　スス　　スス　．．．．．．．．．．梯　　　　ｶ4　　　　　　　ハ　ハ　ハ　　　　　"_sj,  // 25
    "．．．．．．．．．．＊＼　　　　　　　ＢＢ．．．．．．．．．．．．．　　　　　　　　　　　　　．．．．．．．．．．ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 26
    "．．．．．．．．．．．．ｶ2　　　　　Ｂ．．．．．．．．．．．．．．．　　　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 27
    "．．．．．．．．．．．．ＢＢＢ針針Ｂ．．．．．．．．．．．．．．．．針針針針針針針針針針針針針．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 28
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 29
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 80, 30));

}  // namespace

constinit const StageTable STAGE_00{
    .width = 80,
    .height = 30,
    .links = {NO_NEIGHBOUR, {1, 32, 810}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
