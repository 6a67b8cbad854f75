/*
 * Checks what the SDL video backend really draws by comparing single pixels of a saved screenshot
 * with expected colours. The fixture starts the platform with offscreen video and writes a small
 * two-colour sprite into a scratch folder, which is also the platform's root. A typical test
 * clears the screen, draws, and calls present_and_shoot, whose Shot is then checked against a list
 * of probes. Order matters: a screenshot holds the last presented picture, so anything drawn after
 * that present is absent from it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/text_renderer.h"
#include "platform_fixtures.h"
#include "text/sjis.h"

namespace {

using platform::Color;
using platform_test::ScratchDir;

// Distinct from black, so a see-through pixel (BG shows) can be told from a black pixel that was
// drawn.
constexpr Color BG{10, 20, 30};
constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};
constexpr Color GREY{100, 100, 100};
// Pictures are drawn at the game's brightness 254: 255 * 254 / 255.
constexpr Color RED_254{254, 0, 0};
constexpr Color BLUE_254{0, 0, 254};

// The picture of the last present, read back from a screenshot.
class Shot {
 public:
  // Uses EXPECT because gtest's ASSERT macros cannot be used in a constructor. After a failed load
  // surface_ stays null, which the accessors handle.
  explicit Shot(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    EXPECT_NE(loaded, nullptr) << png;
    // One fixed 32-bit format lets at() read a pixel as a single Uint32, whatever format the PNG
    // was loaded in.
    if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  // SDL_FreeSurface ignores null, so a failed load needs no check here.
  ~Shot() { SDL_FreeSurface(surface_); }
  int w() const { return surface_ ? surface_->w : 0; }
  int h() const { return surface_ ? surface_->h : 0; }
  Color at(int x, int y) const {
    // No probe expects this colour, so after a failed load the probes fail instead of reading
    // through null.
    if (!surface_) return Color{1, 2, 3};
    // pitch counts bytes and may include padding, so the row offset is applied to a byte pointer
    // before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                      y * surface_->pitch);
    const Uint32 p = row[x];
    // ARGB8888 keeps red in bits 16-23, green in 8-15 and blue in 0-7: 0xFFFE0000 gives (254,0,0).
    return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                 static_cast<std::uint8_t>(p)};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

std::string str(Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The limit holds for each channel separately, not for their sum. Subtraction happens in int, so
// 10 - 20 is -10 and does not wrap.
bool near(Color a, Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

class OffscreenDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests load pictures by bare name, so the root must be the folder that sprite.bmp is
    // written to.
    platform::set_root(dir.path().c_str());
    platform::StartOptions options;
    options.video = platform::Video::Offscreen;
    options.audio = platform::Audio::SilentClock;
    options.input = platform::InputSource::Scripted;
    // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
    ASSERT_TRUE(platform::start(options)) << SDL_GetError();
    platform::set_frame_pacing(false);
    // Affects pictures only: the tests expect boxes and lines in their full colour, such as WHITE
    // unchanged.
    platform::set_draw_brightness(254, 254, 254);
    platform::set_background_color(BG.r, BG.g, BG.b);
    // 8x4: left half red, right half blue, with a black (see-through) pixel in each top
    // corner.
    std::vector<std::vector<Color>> rows(4, std::vector<Color>(8, RED));
    for (auto& row : rows) {
      for (int x = 4; x < 8; ++x) row[x] = BLUE;
    }
    // Only the top row has black corners, so the sprite has a distinct top as well as a distinct
    // left and right.
    rows[0][0] = platform::BLACK;
    rows[0][7] = platform::BLACK;
    platform_test::write_bmp(dir / "sprite.bmp", rows);
  }
  void TearDown() override {
    // The platform is global, so it is stopped and put back on the null backends, leaving nothing
    // of this test for the next one. The scratch folder goes later, when the fixture is destroyed.
    platform::shut_down();
    platform::use_null_backends();
  }
  // Presents, then reads the picture back.
  Shot present_and_shoot() {
    // Must come before the screenshot, which would otherwise show the previous present.
    platform::present();
    const std::string png = dir / "shot.png";
    EXPECT_TRUE(platform::save_screenshot(png.c_str()));
    return Shot(png);
  }
  ScratchDir dir;
};

// One pixel to check; `what` is the text that names it in a failure message.
struct Probe {
  int x, y;
  Color expected;
  const char* what;
};

// With the default tolerance of 0 colours must match exactly. EXPECT lets the remaining probes run
// after a mismatch, so one run reports all wrong pixels.
void expect_pixels(const Shot& shot, std::initializer_list<Probe> probes, int tolerance = 0) {
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(shot.at(p.x, p.y), p.expected, tolerance))
        << p.what << " at (" << p.x << "," << p.y << "): " << str(shot.at(p.x, p.y))
        << " instead of " << str(p.expected);
  }
}

TEST_F(OffscreenDrawing, PicturesLandWhereAskedWithBlackSeeThrough) {
  const int sprite = platform::load_picture("sprite.bmp");
  ASSERT_NE(sprite, platform::INVALID_HANDLE);
  int cells[2];
  // Cuts the 8x4 sprite into two cells of 4x4, two across and one down: cells[0] is the red half,
  // cells[1] the blue half.
  ASSERT_TRUE(platform::load_divided_picture("sprite.bmp", 2, 2, 1, 4, 4, cells));

  platform::clear_screen();
  // Covers x 100-107 and y 50-53, so (108,50), (100,54) and (99,51) are the first pixels outside
  // on three sides.
  platform::draw_picture(100, 50, sprite, true);
  platform::draw_picture(200, 50, sprite, false);
  platform::draw_picture_mirrored(300, 50, sprite, true);
  // The sprite's black pixel at column 7 is column 3 of this cell, so the background shows at 403.
  platform::draw_picture(400, 50, cells[1], true);
  platform::draw_picture(420, 50, cells[0], true);
  const Shot shot = present_and_shoot();
  // Checked before the probes, so that their coordinates are known to lie inside the picture.
  ASSERT_EQ(shot.w(), platform::SCREEN_WIDTH);
  ASSERT_EQ(shot.h(), platform::SCREEN_HEIGHT);
  expect_pixels(shot, {
                          {100, 50, BG, "see-through corner"},
                          {101, 50, RED_254, "left half"},
                          {104, 53, BLUE_254, "right half"},
                          {108, 50, BG, "right of the picture"},
                          {100, 54, BG, "below the picture"},
                          {99, 51, BG, "left of the picture"},
                          {200, 50, platform::BLACK, "black drawn when not transparent"},
                          {300, 51, BLUE_254, "mirrored: blue on the left"},
                          {307, 51, RED_254, "mirrored: red on the right"},
                          {400, 50, BLUE_254, "second cell"},
                          {403, 50, BG, "second cell's see-through corner"},
                          {404, 50, BG, "right of the cell"},
                          {420, 50, BG, "first cell's see-through corner"},
                          {423, 53, RED_254, "first cell"},
                      });
}

TEST_F(OffscreenDrawing, RotationIsClockwiseAboutTheCentreAndScaleGrowsFromIt) {
  const int sprite = platform::load_picture("sprite.bmp");
  // The angle is in radians. The turned 8x4 sprite covers y 196-203 about (100,200), while the
  // unturned one would cover only 198-201, so the probes at y 196 and 202 fail if no turn happens.
  constexpr double QUARTER = 3.14159265358979 / 2;
  platform::clear_screen();
  platform::draw_picture_rotated(100, 200, 1.0, QUARTER, sprite, true);
  // The last flag mirrors before turning: blue moves to the left, and the clockwise turn takes the
  // left to the top. Turning first and mirroring afterwards would leave red on top.
  platform::draw_picture_rotated(200, 200, 1.0, QUARTER, sprite, true, true);
  // The probes allow no tolerance, so enlarging must repeat pixels rather than blend neighbours:
  // (293,197) is pure background and (294,196) pure red.
  platform::draw_picture_rotated(300, 200, 2.0, 0.0, sprite, true);
  const Shot shot = present_and_shoot();
  expect_pixels(shot, {
                          // A quarter turn clockwise (y down) takes the left half to the top.
                          {100, 196, RED_254, "rotated: left half now on top"},
                          {100, 202, BLUE_254, "rotated: right half now below"},
                          {104, 200, BG, "rotated: the picture is 4 wide now"},
                          {200, 196, BLUE_254, "mirrored then rotated: right half on top"},
                          {200, 202, RED_254, "mirrored then rotated: left half below"},
                          // Twice the size about (300, 200): 16 x 8 from (292, 196).
                          {292, 203, RED_254, "scaled: left edge"},
                          {307, 203, BLUE_254, "scaled: right edge"},
                          {291, 200, BG, "scaled: left of the picture"},
                          {308, 200, BG, "scaled: right of the picture"},
                          {292, 196, BG, "scaled: see-through corner, now 2x2"},
                          {293, 197, BG, "scaled: see-through corner, now 2x2"},
                          {294, 196, RED_254, "scaled: next to the corner"},
                      });
}

TEST_F(OffscreenDrawing, BoxesLeaveOutTheRightAndBottomEdges) {
  platform::clear_screen();
  // Covers 10-19 by 300-309, ten pixels each way.
  platform::draw_box(10, 300, 20, 310, GREY, true);
  platform::draw_box(30, 300, 40, 310, platform::WHITE, false);
  // Left equals right, so the width is zero and not even one column may appear.
  platform::draw_box(50, 300, 50, 310, platform::WHITE, true);  // empty
  // Unlike a box, a line includes its end point: 60 to 69 lights ten pixels.
  platform::draw_line(60, 300, 69, 300, platform::WHITE);
  const Shot shot = present_and_shoot();
  expect_pixels(shot, {
                          {10, 300, GREY, "filled: top-left"},
                          {19, 309, GREY, "filled: last pixel inside"},
                          {20, 305, BG, "filled: right edge is outside"},
                          {15, 310, BG, "filled: bottom edge is outside"},
                          {30, 300, platform::WHITE, "outline: top-left"},
                          {39, 309, platform::WHITE, "outline: bottom-right corner"},
                          {40, 309, BG, "outline: right edge is outside"},
                          {35, 305, BG, "outline: inside stays empty"},
                          {50, 305, BG, "an empty box draws nothing"},
                          {60, 300, platform::WHITE, "line start"},
                          {69, 300, platform::WHITE, "line end"},
                      });
}

TEST_F(OffscreenDrawing, BlendModesMixWithWhatIsBelow) {
  const int sprite = platform::load_picture("sprite.bmp");
  platform::clear_screen();
  // 128 of 255 is about half. White over the background's red channel gives 10 * 127/255 + 255 *
  // 128/255, about 133. The mode stays in force for the picture drawn after the box.
  platform::set_blend_mode(platform::BlendMode::Alpha, 128);
  platform::draw_box(10, 10, 20, 20, platform::WHITE, true);
  // Brightness applies before blending: 254 * 128/255 + 10 * 127/255 is about 132.
  platform::draw_picture(30, 10, sprite, true);
  // Adding at full strength keeps all of what is below: red becomes 10 + 100 = 110, while green
  // and blue stay 20 and 30.
  platform::set_blend_mode(platform::BlendMode::Add, 255);
  platform::draw_box(50, 10, 60, 20, Color{100, 0, 0}, true);
  platform::set_blend_mode(platform::BlendMode::None, 255);
  const Shot shot = present_and_shoot();
  // The tolerance of 2 leaves room for rounding in the blend arithmetic.
  expect_pixels(shot,
                {
                    {15, 15, Color{133, 137, 142}, "half white over the background"},
                    {31, 10, Color{132, 10, 15}, "half red picture over the background"},
                    {30, 10, BG, "the see-through pixel stays see-through"},
                    {55, 15, Color{110, 20, 30}, "added red"},
                },
                2);
}

TEST_F(OffscreenDrawing, ScreenshotShowsTheLastPresentedPicture) {
  platform::clear_screen();
  platform::draw_box(0, 0, 10, 10, platform::WHITE, true);
  platform::present();
  // Drawing of the next frame has begun; the window still shows the last one.
  platform::clear_screen();
  // Covers the same pixels as the white box, so a screenshot of the unfinished frame would show
  // grey at (5,5).
  platform::draw_box(0, 0, 10, 10, GREY, true);
  // Saved directly, because present_and_shoot would present the grey box first.
  const std::string png = dir / "shot.png";
  ASSERT_TRUE(platform::save_screenshot(png.c_str()));
  expect_pixels(Shot(png), {{5, 5, platform::WHITE, "the presented box"}});
  EXPECT_FALSE(platform::save_screenshot((dir / "no/such/folder.png").c_str()));
}

TEST_F(OffscreenDrawing, MissingOrBrokenPictureFilesGiveInvalidHandles) {
  // A file that exists but holds WAV data, so opening it succeeds and decoding it must fail.
  platform_test::write_wav(dir / "not_a_picture.bmp", 100);
  EXPECT_EQ(platform::load_picture("missing.bmp"), platform::INVALID_HANDLE);
  EXPECT_EQ(platform::load_picture("not_a_picture.bmp"), platform::INVALID_HANDLE);
  // Starts with values other than INVALID_HANDLE, to show that a failed load overwrites every
  // entry.
  int cells[4] = {5, 5, 5, 5};
  EXPECT_FALSE(platform::load_divided_picture("missing.bmp", 4, 2, 2, 4, 4, cells));
  for (const int c : cells) EXPECT_EQ(c, platform::INVALID_HANDLE);
  // Deleting one cell keeps the others (they share the loaded picture).
  ASSERT_TRUE(platform::load_divided_picture("sprite.bmp", 2, 2, 1, 4, 4, cells));
  platform::delete_picture(cells[0]);
  // Deleting a handle twice must do nothing the second time: the count below stays 1. The failed
  // loads above must not count either.
  platform::delete_picture(cells[0]);
  EXPECT_EQ(platform::live_picture_count(), 1);
  platform::clear_screen();
  platform::draw_picture(0, 0, cells[0], false);
  platform::draw_picture(10, 0, cells[1], false);
  // Row 1 is probed because the sprite's black pixels are in row 0. Had the deleted cell been
  // drawn, (0,1) would be red.
  expect_pixels(present_and_shoot(), {{0, 1, BG, "deleted cell"}, {10, 1, BLUE_254, "kept cell"}});
}

TEST_F(OffscreenDrawing, TextIsDrawnAtTwentyEightPixelsACharacter) {
  char font[platform::MAX_PATH_BYTES];
  // Which fonts exist depends on the machine, so without one the test is skipped rather than
  // failed.
  if (!platform::find_font_file(font, sizeof font)) GTEST_SKIP() << "no Japanese font here";
  platform::set_font_size(28);
  platform::clear_screen();
  platform::draw_text(100, 100, "ああA"_sj, platform::WHITE);
  const Shot shot = present_and_shoot();
  // Each full-width character fills its own 28x28 cell; the half-width A takes 14 pixels.
  auto lit = [&](int x0, int x1, int y0, int y1) {
    // Counts pixels in a half-open rectangle whose red exceeds 128. The background's red is 10 and
    // the text's 255, so smoothed edges count only when more than about half lit.
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += shot.at(x, y).r > 128;
    }
    return n;
  };
  // The minimum counts are low because glyph shapes differ between fonts; only the cell positions
  // are fixed.
  EXPECT_GT(lit(100, 128, 100, 128), 20) << "first character";
  EXPECT_GT(lit(128, 156, 100, 128), 20) << "second character";
  EXPECT_GT(lit(156, 170, 100, 128), 10) << "the half-width A";
  EXPECT_EQ(lit(170, 200, 90, 140), 0) << "nothing after the text";
  EXPECT_EQ(lit(90, 200, 128, 140), 0) << "nothing below the line";
}

}  // namespace
