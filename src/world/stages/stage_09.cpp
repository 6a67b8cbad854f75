// Stage 9: a stand-in until its layout is designed. It has the stage's size, its links and its
// whole rows of ground, so the way through the area can already be walked; the terrain,
// the tiles and the actors of the stage come with its design.

#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// clang-format off
constexpr const char* ROWS[] = {
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  0
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  1
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  2
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  3
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  4
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  5
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  6
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  7
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  8
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  //  9
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 10
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 11
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 12
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 13
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 14
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 15
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 16
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 17
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 18
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 19
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 20
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 21
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 22
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 23
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 24
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 25
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 26
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 27
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 28
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 29
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 30
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 31
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 32
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 33
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 34
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 35
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 36
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 37
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 38
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 39
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 40
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 41
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 42
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 43
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 44
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 45
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 46
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 47
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 48
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 49
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 50
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 51
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 52
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 53
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 54
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 55
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 56
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 57
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 58
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 59
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 60
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 61
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 62
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 63
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 64
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"_sj,  // 65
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
