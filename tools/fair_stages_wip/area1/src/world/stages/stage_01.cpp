// Stage 1, the gunners' meadow: the shield, then the sliding lift. The hero comes up out of
// stage 0's valley and meets, in order:
// - slopes up to the shield sign, with the first gunner in sight beyond it: his shots are slow
//   and come one at a time, so the shield can be tried where a miss costs 40 points;
// - a lookout of three slopes with a short ladder down its far side, the gunner at its foot;
// - the lift, sliding over a pit of spikes too wide to jump: ride it across. A fall costs a
//   hit, and the pit is shallow enough to jump out of, so a hero who pays the hit may run
//   through it in his safe frames. Above the lift a one-way ledge, reached by a double jump
//   from the lift, holds the foot of a ladder up to a chest of 大トロ; the ladder also catches
//   a hero jumping at it from either side of the pit;
// - a narrow spike gap to jump with the second gunner firing from beyond it;
// - down the slopes to the meadow, the third gunner, a mound, and three stalkers guarding the
//   way into stage 2: they turn to follow the hero, so he fights them or jumps them.
// Going back, the stalkers stand at once in the hero's way; the lift is boarded at its right
// end, and the lookout's ladder climbs its wall.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  0
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  1
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  2
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  5
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　Ｂ　　02　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  8
    "　　　　　　　　　　　　　　　　　　　　　　　　　　．ＢＢＢＢＢ梯　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  9
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　梯　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 10
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　梯　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 11
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　梯　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 12
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　梯　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 13
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　梯　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 14
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　梯　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 15
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ススス　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 16
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 17
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　ア　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 18
    "　　　　　　　　　　　　　　　　／ＢＢＢ梯　　　　　　　　　　　　　　　　　　　　　　　　／ＢＢＢＢ　　　ＢＢＢＢＢ＼　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 19
    "　　　　　　　　　　　　　　　／．．．．梯　　　アＢＢ右　　　　　　　　　　ＢＢＢＢＢＢＢ．．．．．針針針．．．．．＊＼　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 20
    "　　　　　　　　　　　　ｶ5　／．．．．．ＢＢＢＢＢ．．　　　　　　　　　　　．．．．．．．．．．．．．．．．．．．．．＊＼　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 21
    "　　　　　　　　　ＥＦＢＢＢ．．．．．．．．．．．．．針針針針針針針針針針針．．．．．．．．．．．．．．．．．．．．．．＊ＣＤ　　　　　　ア　　　　ＥＦＢＢＢ　　　キ　キ　キ　　　"_sj,  // 22
    "　　　　　　／ＢＢ．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．ＢＢＢＢＢＢＢＢＢＢＢＢＢ．．．ＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 23
    "　　　　　／．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 24
    "　　**　／．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 25
    "ＢＢＢＢ．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 26
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 27
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 28
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 29
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 90, 30));

}  // namespace

constinit const StageTable STAGE_01{
    .width = 90,
    .height = 30,
    .links = {{0, 2528, 810}, {2, 32, 810}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
