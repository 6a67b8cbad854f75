#include "scene/stage_transitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

constexpr int W = platform::SCREEN_WIDTH;
constexpr int H = platform::SCREEN_HEIGHT;

TEST(IrisHalfWidths, FollowTheMidpointCircle) {
  struct Case {
    int r;
    std::vector<int> want;  // rows 0..r
  };
  const Case cases[] = {
      {0, {0}},
      {1, {1, 0}},
      {2, {2, 2, 1}},
      {10, {10, 10, 10, 10, 9, 9, 8, 7, 6, 5, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    int got[IRIS_MAX_RADIUS + 1];
    iris_half_widths(c.r, got);
    EXPECT_EQ(std::vector<int>(got, got + c.r + 1), c.want);
  }
  // The widest disc stays round: every row has a half width, narrowing away from the centre.
  static int wide[IRIS_MAX_RADIUS + 1];
  iris_half_widths(IRIS_MAX_RADIUS, wide);
  EXPECT_EQ(wide[0], IRIS_MAX_RADIUS);
  for (int dy = 1; dy <= IRIS_MAX_RADIUS; ++dy) EXPECT_LE(wide[dy], wide[dy - 1]) << dy;
  EXPECT_GT(wide[IRIS_MAX_RADIUS], 0);
}

// What the filled boxes of the draw record cover, as the window would show it.
std::vector<bool> covered_by_boxes() {
  std::vector<bool> black(W * H, false);
  const auto& boxes = platform::draw_record().boxes;
  EXPECT_LE(boxes.total, platform::DRAW_RECORD_KEEP) << "more boxes than the record keeps";
  for (int i = 0; i < boxes.kept(); ++i) {
    const platform::DrawnBox& b = *boxes.newest(i);
    EXPECT_TRUE(b.filled);
    EXPECT_EQ(b.color.r + b.color.g + b.color.b, 0);
    for (int y = std::max(b.top, 0); y < std::min(b.bottom, H); ++y)
      for (int x = std::max(b.left, 0); x < std::min(b.right, W); ++x) black[y * W + x] = true;
  }
  return black;
}

// Open exactly where |x - cx| is within the row's half width (the right end exclusive), black
// everywhere else.
TEST(DrawIris, BlackEverywhereButTheDisc) {
  struct Case {
    const char* what;
    int cx, cy, r;
  };
  const Case cases[] = {
      {"in the middle", 320, 240, 10},
      {"closed", 320, 240, 0},
      {"by the top left corner", 3, 4, 12},
      {"centred off the screen", 650, 490, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::use_null_backends();
    draw_iris(c.cx, c.cy, c.r);
    const std::vector<bool> black = covered_by_boxes();
    int half[IRIS_MAX_RADIUS + 1];
    iris_half_widths(c.r, half);
    int wrong = 0;
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        const int dy = y > c.cy ? y - c.cy : c.cy - y;
        const bool open = c.r > 0 && dy <= c.r && x >= c.cx - half[dy] && x < c.cx + half[dy];
        if (black[y * W + x] == open) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
