/*
 * Checks how a 640x480 picture is placed in a window and how large that window may be. Two tests
 * run tables of plain sizes through picture_rect and largest_whole_scale, with no backend set up
 * first. The third works on the scale kept behind window_scale, so it selects the null backends
 * before it reads or sets anything.
 */
#include "platform/window_scale.h"

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

TEST(PictureRect, LargestWholeMultipleCentredElseTheLargestFractionalFit) {
  struct Case {
    const char* what;
    int w, h;
    platform::PictureRect expected;
  };
  // In 1000x700 the picture fits once, and the spare 360 and 220 pixels are halved into the offset
  // 180,110. An odd remainder rounds down: 1279 wide leaves 639, so x is 319. Below 1x the tighter
  // side decides: a height of 450 gives a width of 450 * 4 / 3 = 600.
  const Case cases[] = {
      {"1x window", 640, 480, {0, 0, 640, 480}},
      {"2x window", 1280, 960, {0, 0, 1280, 960}},
      {"a window dragged between 1x and 2x", 1000, 700, {180, 110, 640, 480}},
      {"one pixel short of 2x", 1279, 960, {319, 240, 640, 480}},
      {"wider than 4:3", 641, 480, {0, 0, 640, 480}},
      {"full screen 1920x1080: 2x on black", 1920, 1080, {320, 60, 1280, 960}},
      {"full screen 1366x768: 1x", 1366, 768, {363, 144, 640, 480}},
      {"full screen 2560x1440: 3x", 2560, 1440, {320, 0, 1920, 1440}},
      {"full screen 3840x2160: 4x", 3840, 2160, {640, 120, 2560, 1920}},
      // Not even 1x fits: as large as fits with the aspect kept.
      {"800x450, too low for 1x", 800, 450, {100, 0, 600, 450}},
      {"400x800, too narrow", 400, 800, {0, 250, 400, 300}},
      {"no output", 0, 480, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const platform::PictureRect r = platform::picture_rect(c.w, c.h);
    EXPECT_TRUE(r.x == c.expected.x && r.y == c.expected.y && r.w == c.expected.w &&
                r.h == c.expected.h)
        << c.what << ": " << c.w << "x" << c.h << " gave " << r.x << "," << r.y << " " << r.w << "x"
        << r.h;
  }
}

TEST(LargestWholeScale, TheWindowWithItsFrameFitsTheUsableArea) {
  struct Case {
    const char* what;
    int usable_w, usable_h, decoration_w, decoration_h;
    int expected;
  };
  // Decorations come off the usable area first, then the smaller quotient counts. 2560x1400 leaves
  // 2558x1370, which holds three widths but two heights, so the answer is 2.
  const Case cases[] = {
      {"1920x1080 less a panel, a title bar", 1920, 1040, 2, 30, 2},
      {"2x exactly, no decorations", 1280, 960, 0, 0, 2},
      {"2x and a title bar is one pixel too high", 1280, 990, 0, 31, 1},
      {"2560x1440 less a panel", 2560, 1400, 2, 30, 2},
      {"3840x2160", 3840, 2120, 2, 30, 4},
      {"1366x768", 1366, 728, 2, 30, 1},
      // A display smaller than the picture still gets the 1x window.
      {"800x600 less a panel, with a title bar", 800, 520, 2, 64, 1},
      {"nothing usable", 0, 0, 0, 0, 1},
      {"a wall of displays", 100000, 100000, 0, 0, platform::MAX_WINDOW_SCALE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::largest_whole_scale(c.usable_w, c.usable_h, c.decoration_w, c.decoration_h),
              c.expected)
        << c.what;
  }
}

// Headless runs offer the sizes of a 1920x1080 display: 1x and 2x; a size out of reach takes
// the largest.
TEST(WindowScale, HeadlessChoicesStayWithinWhatFits) {
  platform::use_null_backends();
  EXPECT_EQ(platform::largest_window_scale(), 2);
  EXPECT_EQ(platform::window_scale(), 2) << "a first start takes the largest";
  // The 1 just before the 7 matters: the 2 that follows cannot be a leftover from the previous
  // request.
  const int asked[] = {1, 2, 0, 1, 7, -3};
  const int got[] = {1, 2, 2, 1, 2, 2};
  for (int i = 0; i < 6; ++i) {
    platform::set_window_scale(asked[i]);
    EXPECT_EQ(platform::window_scale(), got[i]) << "asked for " << asked[i];
  }
  platform::use_null_backends();
  EXPECT_EQ(platform::window_scale(), 2) << "a fresh start forgets the last run's size";
}

}  // namespace
