// The boss rooms: one screen, walled in, with the exit door in the lower right corner that
// opens once the boss is down. Their tables carry five more rows of ground below the floor;
// those lie outside the 15-row room and are never read.
#include <iterator>

#include "world/stage_catalogue.h"

namespace {

// Stage 5, the boss room of the hills.
// clang-format off
constexpr const char* STAGE_05_ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "．　　　　　　　　弾　　　　　　　　　．"_sj,  //  3
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  4
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  5
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  6
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  7
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  8
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  9
    "．　　　　　　　　　　　　　　　　　　．"_sj,  // 10
    "．　　　　　　　　　　　　　　ボ　　　．"_sj,  // 11
    "．　　　　　　　　　　　　　　　　　ﾄ3．"_sj,  // 12
    "．ＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢＢ．"_sj,  // 13
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 14
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 15
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 16
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 17
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 18
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 19
};
// clang-format on
static_assert(stage_rows_fit(STAGE_05_ROWS, 20, 15));

// Stage 12, the boss room of the caves.
// clang-format off
constexpr const char* STAGE_12_ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  3
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  4
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  5
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  6
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  7
    "．　　　　　　　　　　　　　BS　　　　．"_sj,  //  8
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  9
    "．　　　　　　　　　　　　　　　　　　．"_sj,  // 10
    "．　　　　　　　　　　　　　　　　　　．"_sj,  // 11
    "．　　　　　　　　　　　　　　　　　ﾄ3．"_sj,  // 12
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 13
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 14
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 15
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 16
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 17
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 18
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 19
};
// clang-format on
static_assert(stage_rows_fit(STAGE_12_ROWS, 20, 15));

// Stage 19, the boss room of the fortress.
// clang-format off
constexpr const char* STAGE_19_ROWS[] = {
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  0
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  1
    "．．．．．．．．．．．．．．．．．．．．"_sj,  //  2
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  3
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  4
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  5
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  6
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  7
    "．　　　　　　　　　　　　　B3　　　　．"_sj,  //  8
    "．　　　　　　　　　　　　　　　　　　．"_sj,  //  9
    "．　　　　　　　　　　　　　　　　　　．"_sj,  // 10
    "．　　　　　　　　　　　　　　　　　　．"_sj,  // 11
    "．　　　　　　　　　　　　　　　　　ﾄ3．"_sj,  // 12
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 13
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 14
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 15
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 16
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 17
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 18
    "．．．．．．．．．．．．．．．．．．．．"_sj,  // 19
};
// clang-format on
static_assert(stage_rows_fit(STAGE_19_ROWS, 20, 15));

}  // namespace

constinit const StageTable STAGE_05{
    .width = 20,
    .height = 15,
    .links = {{4, 1248, 266}, NO_NEIGHBOUR},
    .rows = STAGE_05_ROWS,
    .row_count = std::size(STAGE_05_ROWS),
    .boss_room = true,
};

constinit const StageTable STAGE_12{
    .width = 20,
    .height = 15,
    .links = {NO_NEIGHBOUR, NO_NEIGHBOUR},
    .rows = STAGE_12_ROWS,
    .row_count = std::size(STAGE_12_ROWS),
    .boss_room = true,
};

constinit const StageTable STAGE_19{
    .width = 20,
    .height = 15,
    .links = {NO_NEIGHBOUR, NO_NEIGHBOUR},
    .rows = STAGE_19_ROWS,
    .row_count = std::size(STAGE_19_ROWS),
    .boss_room = true,
};
