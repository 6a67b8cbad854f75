// Stage 16, the keep's well: the fortress descended from a gallery under its roof to its
// cellar floor, storey by storey, among walkers that turn to follow the hero once he has passed
// them and so gather behind him on the way down. Each drop lands on a floor that is in sight
// before the fall (none is more than six tiles deep), and the way zigzags across the keep.
// - the roof gallery, where the way in from the previous stage arrives: the chest of ﾀ4 by the
//   door, then two patrollers with room to pace; the gallery steps down at its end;
// - the blade hall below it: three bladed pillars sweep the hall together, right and back. The
//   drop from the gallery's step lands three tiles down on a step of the right wall, wide enough
//   to catch a hero who walks off, and from it the hall's far end and then the hole beside it
//   come into sight: down to the floor between the last pillar's sweeps and into the hole, which
//   leads on to a ledge on the right wall (the hall's two stalkers pace its floor under the
//   blades, a warning of what the pillars do). Climbing back, the same step is the way up to the
//   gallery;
// - the barracks: from the ledge down onto a long floor walked to the left past two
//   patrollers, one of them under the ledge, to a hole in the far corner; the ledge hangs four
//   tiles over the floor, and a step on the right wall under the hole breaks the five tiles
//   from the ledge up to the hall's floor; steps in the hall and at the foot of the long ramp
//   keep the other climbs back within four tiles too;
// - the first crowd: a ramp and a gentle slope down to a floor of three stalkers, met head on;
//   past them a hole, and across it the chest of ﾀ5 on a step held by two more stalkers (the
//   detour: a jump over the hole and back);
// - the long ramp: from the hole onto a great slab and down its ramp to the left, under a
//   flyer, past a patroller's ledge, to the low floor where three stalkers wait in a row;
// - the second crowd: from the low floor's end down to a floor of seven stalkers, six of them
//   shoulder to shoulder, met walking left; then down a stair to the left under three flyers;
// - the cellar: ten stalkers on its floor between the stair's foot and the way out on the
//   right, and above them a line of stepping stones for a hero who would rather pass over.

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
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  //  8
    "　　　　　ﾀ4　　　　　　　ｷ2　　　ｷ2　　　　　　　　　　　．"_sj,  //  9
    "．．．．．．．．．．．．．．．．．．．．．．　　　　　　　．"_sj,  // 10
    "．．．．．．．．．．．．．．．．．．．．．．．．．　　　　．"_sj,  // 11
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 12
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 13
    "．　　剣　　　　　　剣　　　　　　　剣　　　　　　　　．．．"_sj,  // 14
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 15
    "．　　　　　　キ　　　　　　キ　　　　　　　　　　　　　　．"_sj,  // 16
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．　　．"_sj,  // 17
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 18
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 19
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　．．"_sj,  // 20
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 21
    "．　　　　　　　　　　　　　　　　　　　　　　　．．．．．．"_sj,  // 22
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 23
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 24
    "．　　　ｷ2　　　　　　　　　　　　　　　　　　ｷ2　　　　　．"_sj,  // 25
    "．　　．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 26
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 27
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 28
    "．．．．＼　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 29
    "．．．．．＼　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 30
    "．．．．．．＼　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 31
    "．．．．．．．．．．ＣＤ　　キ　　　キキ　　　　　　　　　．"_sj,  // 32
    "．．．．．．．．．．．．．．．．．．．．．　　　キ　キ　ﾀ5．"_sj,  // 33
    "．．．．．．．．．．．．．．．．．．．．．　　．．．．．．．"_sj,  // 34
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 35
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 36
    "．　　　　　　　　　　　　　　　　　　．．．．．．．　　　．"_sj,  // 37
    "．　　　　　　　　　　　　　　　　　／．．．．．．．　　　．"_sj,  // 38
    "．　　　　　　Ａ　　　　　　　　　／．．．．．．．．　　　．"_sj,  // 39
    "．　　　　　　　　　　　　　　　／．．．．．．．．．　　　．"_sj,  // 40
    "．　　　　　　　　　　　　　　／．．．．．．．．．．　　　．"_sj,  // 41
    "．　　　　　　　　　　　　　／．．．．．．．．．．．　　　．"_sj,  // 42
    "．　　　　　　　　　　　　／．．．．．．．．．．．．　　　．"_sj,  // 43
    "．　　　　　　　　　　　／．．．．．．．．．．．．．　　　．"_sj,  // 44
    "．　ｷ2　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 45
    "．．．．．．．．．　　　　　　　　　　　　　　　　　　　　．"_sj,  // 46
    "．　　　　　　　　　　　　　　　キキキ　　　　　　　　　　．"_sj,  // 47
    "．．．．．．．．．．．．．．．．．．．．．．．．．．　　　．"_sj,  // 48
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 49
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　．"_sj,  // 50
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　．．"_sj,  // 51
    "．　　　　　　　　　　　　　キキキキキキ　　　　キ　　　　．"_sj,  // 52
    "．　　　　　　　　　　　　．．．．．．．．．．．．ＣＤキ　．"_sj,  // 53
    "．　　　　　　　　　　　／．．．．．．．．．．．．．．．．．"_sj,  // 54
    "．　　　　　　　　　　／　．．．．．．．．．．．．．．．．．"_sj,  // 55
    "．　　　　　　　　　／　　　　　　　　　　　　　　　　　　．"_sj,  // 56
    "．　　　　　　Ａ　／　　　　　　　　　　　　　　　　　　　．"_sj,  // 57
    "．　　　　　　　／　　　　　　　　　　　　　　　　　　　　．"_sj,  // 58
    "．　　　　　Ａ／　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 59
    "．　　　　　／　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 60
    "．　Ａ　　／　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 61
    "．　　．．　　　　ＣＤ　　　．．．　　ＥＦ．．　　．．ＣＤ　"_sj,  // 62
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 63
    "．　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 64
    "．　　　　　　　　キ　キ　キ　キ　キ　キ　キ　キ　キ　キ　　"_sj,  // 65
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 66
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 67
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 68
    "．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．"_sj,  // 69
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 30, 70));

}  // namespace

constinit const StageTable STAGE_16{
    .width = 30,
    .height = 70,
    .links = {{15, 2528, 810}, {17, 32, 266}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
