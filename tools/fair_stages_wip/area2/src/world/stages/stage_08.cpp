// Stage 8, the sunken causeway: broken slabs of a ruined road over the spike row, under a roof
// that has fallen in places, crossed on the moving parts of the ruin. Its idea is the seesaw,
// the turning bar and the lift: the seesaw is met first where a slip costs nothing, then over the
// spikes, and the bars and the lift carry the hero over the spikes to the high rock of the exit.
// - from the entry, a step up to the first seesaw, which bridges a pit with a floor: it tips
//   toward whoever walks past its pivot, and a slow walker is set down in the pit, from where
//   a jump leads on. A gunner watches from a notch in the roof ahead;
// - the low road goes on under that roof to the second seesaw, now over the spikes, with three
//   flyers hovering round it. A ladder hangs into the pit at its far end: it catches a short
//   jump and is the way up out of the spikes;
// - the high road instead: a double jump up to the gunner's notch, onto the roof, and over the
//   third seesaw up in the open. A slip from it lands on the low road, and both roads meet on
//   the slab before the bars;
// - a long slab to rest on, then two turning bars over the spikes, a quarter turn apart, with a
//   flyer on the stone between them: one lies flat while the other stands upright, so each is
//   crossed in its turn. The stone fills the whole space between the circles the bars sweep, so
//   that a jump off a tilting bar, or a hop onto one and a walk down it, finds room to land, and
//   whoever waits for the next bar has four tiles to wait on;
// - a landing, and the lift in its shaft up to the rock of the exit. The rock's corner over the
//   shaft is broken into two steps: the lift can be left as soon as it is level with the lower
//   one, and coming from the right the hero walks down the steps and sees the lift or the
//   landing below before he drops onto it.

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
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 18
    "　　　　　　　　　　　　　　　　ＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　傾　　　ＢＢＢＢ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．"_sj,  // 19
    "　　　　　　　　　　　　　　　イＢＢＢＢＢＢＢＢＢＢＢＢＢＢ　　　　　　　　ＢＢＢＢ　　　　　Ａ　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．"_sj,  // 20
    "　　　　　　　　　　　　　　　ＢＢＢＢＢＢ　　　　　　　　Ａ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．"_sj,  // 21
    "　　　　　　　　　　　　　　　　　　　　　　　Ａ　　　　　　Ａ　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．"_sj,  // 22
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　．．．．．．．．．"_sj,  // 23
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 24
    "　　．．．　　　　傾　　　．．．．．．．．　　　　傾　　　梯．．．．．．．．．．．．．．．．．．　　　　　　　Ａ　　　　　　　　　　　　　　　．．．．．．．．．"_sj,  // 25
    "　　．．．　　　　　　　　．．．．．．．．　　　　　　　　梯．．．．．．．．．．．．．．．．．．　　　回　Ｂ．．Ｂ　　転　　．．．．．．．上．．．．．．．．．．"_sj,  // 26
    "．．．．．．．．．．．．．．．．．．．．．　　　　　　　　梯．．．．．．．．．．．．．．．．．．　　　　　Ｂ．．Ｂ　　　　　．．．．．．．．．．．．．．．．．．"_sj,  // 27
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 28
    "針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針針"_sj,  // 29
    "ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ"_sj,  // 30
};
// clang-format on

static_assert(stage_rows_fit(ROWS, 80, 31));

}  // namespace

constinit const StageTable STAGE_08{
    .width = 80,
    .height = 31,
    .links = {{7, 2528, 618}, {9, 32, 2090}},
    .rows = ROWS,
    .row_count = std::size(ROWS),
};
