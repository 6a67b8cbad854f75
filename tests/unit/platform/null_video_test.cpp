/*
 * Runs the platform's picture, sound, drawing and message calls on the null backends and checks
 * what they leave behind: handles, live counts, the draw record and the draw state. Nothing is
 * shown or heard, so a draw is judged by the entry it adds to the record. All of this is state
 * shared by the whole program, which is why the fixture installs fresh null backends before each
 * test and some tests install them again halfway to see the state cleared.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform_fixtures.h"
#include "text/sjis.h"

namespace {

using platform_test::ScratchDir;

class NullVideo : public ::testing::Test {
 protected:
  // There is no TearDown: whatever a test leaves loaded, set or closed is cleared by
  // use_null_backends when the next one starts.
  void SetUp() override {
    platform::use_null_backends();
    // The root must be set before a test loads anything, as the tests name their files relative to
    // it.
    platform::set_root(dir.path().c_str());
    platform_test::write_bmp(dir / "pic.bmp", {{platform::WHITE, platform::WHITE}});
  }
  ScratchDir dir;
};

TEST_F(NullVideo, InvalidAndStaleHandlesDrawAndPlayNothing) {
  const int kept = platform::load_picture("pic.bmp");
  const int deleted = platform::load_picture("pic.bmp");
  ASSERT_NE(kept, platform::INVALID_HANDLE);
  platform::delete_picture(deleted);
  // The freed slot goes to the next load; the old handle must not reach the new picture.
  const int reloaded = platform::load_picture("pic.bmp");
  // The table below relies on this too: if the numbers were equal, `deleted` would name a live
  // picture and its draws would not be skipped.
  ASSERT_NE(reloaded, deleted);

  // A handle the game never loaded: -1, a zero-initialised global, a stale one, garbage.
  const int bad[] = {platform::INVALID_HANDLE, 0, 1, deleted, 123456789, -77};
  // Two pictures are loaded while 0 and 1 are tried, so plain slot numbers counted from 0 would
  // fail here as handles.
  for (const int h : bad) {
    platform::draw_picture(0, 0, h, true);
    platform::draw_picture_mirrored(0, 0, h, true);
    platform::draw_picture_rotated(0, 0, 1.0, 0.5, h, true);
    platform::delete_picture(h);
    platform::play_sound(h);
    EXPECT_FALSE(platform::sound_playing(h));
    platform::set_sound_volume(h, 100);
    platform::delete_sound(h);
  }
  // Three of the calls above are draws and six handles are tried, so 18 skips are expected; the
  // delete and sound calls add none.
  const int skipped = 3 * static_cast<int>(sizeof bad / sizeof bad[0]);
  EXPECT_EQ(platform::draw_record().skipped_pictures, skipped);
  EXPECT_EQ(platform::draw_record().pictures.total, 0);
  EXPECT_EQ(platform::recorded_sound_count(), 0);

  // Deleting junk did not touch the pictures still loaded.
  platform::draw_picture(3, 4, kept, false);
  platform::draw_picture(5, 6, reloaded, false);
  EXPECT_EQ(platform::draw_record().pictures.total, 2);
}

// The live counts are what a long run watches for handles that pile up: loads add, deletes take
// away, and what never loaded or is already gone changes nothing.
TEST_F(NullVideo, LiveCountsFollowLoadsAndDeletes) {
  platform_test::write_wav(dir / "beep.wav", 100);
  const int picture = platform::load_picture("pic.bmp");
  int cells[4];
  ASSERT_TRUE(platform::load_divided_picture("pic.bmp", 4, 2, 2, 1, 1, cells));
  platform::load_picture("missing.bmp");
  const int sound = platform::load_sound("beep.wav", 3);
  platform::load_sound("missing.wav", 3);
  // One whole picture and four cells make 5, since each cell counts as a picture of its own; the
  // missing file adds nothing.
  EXPECT_EQ(platform::live_picture_count(), 5);
  // One load is one live sound, even with three buffers.
  EXPECT_EQ(platform::live_sound_count(), 1);

  platform::delete_picture(picture);
  platform::delete_picture(picture);
  platform::delete_picture(cells[0]);
  platform::delete_sound(sound);
  platform::delete_sound(sound);
  // From 5, the picture and one cell are gone, which leaves the other three cells; the second
  // delete of the same handle takes nothing away.
  EXPECT_EQ(platform::live_picture_count(), 3);
  EXPECT_EQ(platform::live_sound_count(), 0);

  // Gives the reset a live sound to clear beside the three cells still loaded.
  platform::load_sound("beep.wav", 3);
  platform::use_null_backends();
  EXPECT_EQ(platform::live_picture_count(), 0);
  EXPECT_EQ(platform::live_sound_count(), 0);
}

TEST_F(NullVideo, MissingPictureOrBadGridGivesInvalidHandles) {
  EXPECT_EQ(platform::load_picture("missing.bmp"), platform::INVALID_HANDLE);
  EXPECT_EQ(platform::load_picture(nullptr), platform::INVALID_HANDLE);

  struct Case {
    const char* what;
    const char* path;
    int count, across, down, w, h;
    bool loads;
  };
  const Case cases[] = {
      {"whole grid", "pic.bmp", 4, 2, 2, 1, 1, true},
      {"fewer cells than the grid", "pic.bmp", 3, 2, 2, 1, 1, true},
      {"missing file", "missing.bmp", 4, 2, 2, 1, 1, false},
      {"more cells than the grid", "pic.bmp", 5, 2, 2, 1, 1, false},
      {"no columns", "pic.bmp", 4, 0, 2, 1, 1, false},
      {"empty cells", "pic.bmp", 4, 2, 2, 0, 1, false},
  };
  for (const Case& c : cases) {
    // The 7s mark untouched entries. A failed load must overwrite each cell asked for with
    // INVALID_HANDLE, or the loop below would take a leftover 7 for a loaded picture. No case asks
    // for more than five cells, so the sixth must stay 7.
    int handles[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(platform::load_divided_picture(c.path, c.count, c.across, c.down, c.w, c.h, handles),
              c.loads)
        << c.what;
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(handles[i] != platform::INVALID_HANDLE, c.loads) << c.what << " cell " << i;
    }
    EXPECT_EQ(handles[5], 7) << c.what << ": wrote past the cells asked for";
  }
}

TEST_F(NullVideo, RecordKeepsTheLatestCallsWithTheirArguments) {
  const int h = platform::load_picture("pic.bmp");
  platform::draw_picture_rotated(320, 240, 2.0, 1.5, h, true, true);
  platform::draw_box(10, 20, 30, 40, platform::Color{100, 100, 100}, true);
  platform::draw_line(1, 2, 3, 4, platform::WHITE);
  platform::set_font_size(28);
  platform::draw_text(32, 400, "セーブしました"_sj, platform::WHITE);
  platform::clear_screen();
  platform::present();

  // This reference stays in use to the end of the test, so later draws and the reset must change
  // the same record rather than replace it.
  const platform::DrawRecord& r = platform::draw_record();
  EXPECT_EQ(r.clears, 1);
  EXPECT_EQ(r.presents, 1);
  const platform::DrawnPicture* p = r.pictures.newest(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->kind, platform::PictureKind::Rotated);
  EXPECT_EQ(p->x, 320);
  EXPECT_EQ(p->scale, 2.0);
  EXPECT_TRUE(p->mirrored);
  const platform::DrawnBox* b = r.boxes.newest(0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->right, 30);
  EXPECT_TRUE(b->filled);
  const platform::DrawnText* t = r.texts.newest(0);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->sjis, "セーブしました"_sj);
  EXPECT_EQ(t->font_size, 28);
  EXPECT_EQ(r.texts.newest(1), nullptr);

  // Past its capacity the record keeps the newest calls, oldest dropped.
  for (int i = 0; i < platform::DRAW_RECORD_KEEP + 10; ++i) {
    platform::draw_box(i, 0, i + 1, 1, platform::WHITE, false);
  }
  // The total goes on counting calls that have been dropped: one box from above and
  // DRAW_RECORD_KEEP + 10 from the loop.
  EXPECT_EQ(r.boxes.total, platform::DRAW_RECORD_KEEP + 11);
  EXPECT_EQ(r.boxes.newest(0)->left, platform::DRAW_RECORD_KEEP + 9);
  // The loop's last box has left = DRAW_RECORD_KEEP + 9, and going back DRAW_RECORD_KEEP - 1
  // entries from it gives 10, the oldest one kept.
  EXPECT_EQ(r.boxes.newest(platform::DRAW_RECORD_KEEP - 1)->left, 10);
  EXPECT_EQ(r.boxes.newest(platform::DRAW_RECORD_KEEP), nullptr);

  platform::reset_draw_record();
  EXPECT_EQ(r.boxes.total, 0);
  EXPECT_EQ(r.clears, 0);
}

TEST_F(NullVideo, LongTextIsKeptToAWholeCharacter) {
  // 200 two-byte characters: 400 bytes, more than a record entry holds.
  char text[401];
  for (int i = 0; i < 200; ++i) std::memcpy(text + 2 * i, "あ"_sj, 2);
  text[400] = 0;
  platform::draw_text(0, 0, text, platform::WHITE);
  const char* kept = platform::draw_record().texts.newest(0)->sjis;
  // An even length means no character was cut in half. The lower bound leaves room for the
  // terminator and at most one more byte, given up when half a character would have fitted.
  const std::size_t n = std::strlen(kept);
  EXPECT_EQ(n % 2, 0u);
  EXPECT_GE(n, static_cast<std::size_t>(platform::DRAWN_TEXT_BYTES - 2));
  EXPECT_EQ(std::strncmp(kept, text, n), 0);
}

TEST_F(NullVideo, DrawStateIsClampedAndResetByNullBackends) {
  // Channels are held to 0..255: 254 passes unchanged, 300 becomes 255 and -5 becomes 0. The blend
  // parameter below has the same upper limit, so 999 becomes 255.
  platform::set_draw_brightness(254, 300, -5);
  platform::set_blend_mode(platform::BlendMode::Add, 999);
  platform::set_background_color(1, 2, 3);
  platform::set_font_size(28);
  const platform::DrawState& s = platform::draw_state();
  EXPECT_EQ(s.bright_r, 254);
  EXPECT_EQ(s.bright_g, 255);
  EXPECT_EQ(s.bright_b, 0);
  EXPECT_EQ(s.blend, platform::BlendMode::Add);
  EXPECT_EQ(s.blend_param, 255);
  EXPECT_EQ(s.background.b, 3);
  EXPECT_EQ(s.font_size, 28);
  // `s` is read again after this call, so the state has to be reset in place.
  platform::use_null_backends();
  EXPECT_EQ(s.bright_r, 255);
  EXPECT_EQ(s.blend, platform::BlendMode::None);
  EXPECT_EQ(s.background.b, 0);
}

TEST_F(NullVideo, ClosingTheWindowEndsTheLoop) {
  EXPECT_TRUE(platform::process_messages());
  platform::request_window_close();
  // Asked twice because the close request must last: reading it once does not use it up, and here
  // it takes new null backends to let the loop run again.
  EXPECT_FALSE(platform::process_messages());
  EXPECT_FALSE(platform::process_messages());
  platform::use_null_backends();
  EXPECT_TRUE(platform::process_messages());
}

}  // namespace
