#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "actors/gimmicks.h"
#include "platform/backend.h"
#include "support/sim_fixture.h"
#include "world/camera.h"

namespace {

constexpr std::uint32_t SKY = 0x46C8C8;  // the stage's background colour
// Rotated pictures are resampled: a pixel this close to an edge may go either way.
constexpr double BLUR = 1.5;

enum class Inside { Yes, No, Edge };

struct Box {
  double left, top, right, bottom;
  Inside test(double x, double y) const {
    if (x > left + BLUR && x < right - BLUR && y > top + BLUR && y < bottom - BLUR) {
      return Inside::Yes;
    }
    if (x < left - BLUR || x > right + BLUR || y < top - BLUR || y > bottom + BLUR) {
      return Inside::No;
    }
    return Inside::Edge;
  }
};

// Where the outline the hero collides with lies, for the pixel centred on (x, y) of the world.
Inside against_outline(const Gimmick& g, double x, double y) {
  switch (g.kind) {
    case GIMMICK_RISING_LIFT:
    case GIMMICK_SLIDING_LIFT:
      return Box{g.x, g.y, g.x + 32.0, g.y + 32.0}.test(x, y);
    case GIMMICK_FALLING_FLOOR:
      return Box{g.x - 64.0, g.y - 8.0, g.x + 64.0, g.y + 8.0}.test(x, y);
    case GIMMICK_CRUSHER:
    case GIMMICK_CRUSHER_LOWERED: {
      const Inside shaft = Box{g.x - 16.0, g.y - 192.0, g.x + 16.0, g.y - 32.0}.test(x, y);
      const Inside head = Box{g.x - 64.0, g.y - 32.0, g.x + 64.0, g.y}.test(x, y);
      if (shaft == Inside::Yes || head == Inside::Yes) return Inside::Yes;
      if (shaft == Inside::No && head == Inside::No) return Inside::No;
      return Inside::Edge;
    }
    case GIMMICK_SLIDING_PILLAR: {
      // Its blades and spikes are drawn beyond the solid pillar.
      const Inside body = Box{g.x - 16.0, g.y - 64.0, g.x + 16.0, g.y + 64.0}.test(x, y);
      return body == Inside::Yes ? Inside::Yes : Inside::Edge;
    }
    default: {
      const double half = g.kind == GIMMICK_SEESAW ? 128.0 : 64.0;
      const double a = gimmick_angle(g);
      const double dx = x - g.x, dy = y - g.y;
      const double along = dx * std::cos(a) + dy * std::sin(a);
      const double across = -dx * std::sin(a) + dy * std::cos(a);
      return Box{-half, -8.0, half, 8.0}.test(along, across);
    }
  }
}

class GimmickPictures : public SimTest {
 protected:
  // A one-screen stage with one gimmick tile and a floor at the bottom, the hero standing in its
  // right-hand corner, out of the way.
  void open(const char* tile, int col, int row) {
    std::vector<std::string> rows(15, std::string());
    for (int r = 0; r < 15; ++r) {
      for (int c = 0; c < 20; ++c) rows[r] += r == 14 ? "Ｂ" : (r == row && c == col ? tile : "　");
    }
    std::ofstream map(path("map.txt"));
    for (const std::string& r : rows) map << r << "\n";
    map.close();
    options.root = root_;
    options.start = SimStart::NewGameNormal;
    options.maps.push_back({0, path("map.txt")});
    options.stage = 0;
    options.at_x = 600;
    options.at_y = 425;
    options.frames = 1000;
    options.draw_pixels = true;
    std::string error;
    ASSERT_TRUE(session.open(options, &error)) << error;
  }

  void TearDown() override {
    session.close();
    SimTest::TearDown();
  }

  // Every pixel well inside the outline shows the gimmick, every pixel well outside it the sky.
  void expect_picture_on_outline(int frame_number) {
    std::vector<std::uint32_t> screen(640 * 480);
    ASSERT_TRUE(platform::read_screen(screen.data()));
    const Gimmick& g = gimmicks[0];
    int inside = 0, bare = 0, spilled = 0, checked = 0;
    for (int sy = 0; sy < 480; ++sy) {
      for (int sx = 0; sx < 640; ++sx) {
        if (sy >= 448 || (sx < 520 && sy < 64)) continue;  // the floor; the hero's bars
        const Inside where = against_outline(g, sx + camera_x + 0.5, sy + camera_y + 0.5);
        const std::uint32_t pixel = screen[sy * 640 + sx] & 0xFFFFFF;
        if (where == Inside::Yes) {
          ++inside;
          if (pixel == SKY) ++bare;
        } else if (where == Inside::No && pixel != SKY) {
          if (std::abs(sx - 600) < 40 && sy > 380) continue;  // the hero
          ++spilled;
        }
        ++checked;
      }
    }
    EXPECT_GT(inside, 100) << "frame " << frame_number;
    EXPECT_EQ(bare, 0) << "frame " << frame_number << ": pixels of the outline not drawn";
    EXPECT_EQ(spilled, 0) << "frame " << frame_number << ": pixels drawn off the outline";
  }

  SimOptions options;
  SimSession session;
};

TEST_F(GimmickPictures, EveryKindIsDrawnOnItsOutlineAsItMoves) {
  struct Case {
    const char* tile;
    int col, row;
  };
  const Case cases[] = {
      {"上", 9, 12}, {"右", 3, 7},  {"落", 10, 6}, {"回", 10, 7}, {"転", 10, 7},
      {"廻", 10, 7}, {"周", 10, 7}, {"潰", 10, 5}, {"ﾂ2", 10, 5}, {"剣", 5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    open(c.tile, c.col, c.row);
    ASSERT_TRUE(gimmicks[0].active);
    for (int frame = 1; frame <= 200; ++frame) {
      ASSERT_TRUE(session.step());
      if (frame % 23 == 1) expect_picture_on_outline(frame);
    }
    session.close();
    session = SimSession{};
    options = SimOptions{};
  }
}

// The seesaw at every tilt it can take.
TEST_F(GimmickPictures, TheSeesawIsDrawnOnItsOutlineAtEveryTilt) {
  open("傾", 10, 7);
  for (float tilt = -170.0f; tilt <= 170.0f; tilt += 17.0f) {
    gimmicks[0].vy = tilt;
    gimmicks[0].vx = 0.0f;
    ASSERT_TRUE(session.step());
    expect_picture_on_outline(static_cast<int>(tilt));
  }
}

}  // namespace
