/*
 * Checks the moving stage gimmicks from spawn to screen. A map scan or a direct spawn fills the
 * shared table, update_gimmicks advances it a frame at a time, add_gimmick_outlines turns it into
 * collision segments, and draw_gimmicks puts it through the camera. Results are read from the
 * global table, a collision set or the draw record. The map, table and player are globals, so the
 * fixture resets them before a test, and loops over cases empty the table again so that the next
 * spawn lands in slot 0.
 */
#include "actors/gimmicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "actors/gimmick_drawing.h"
#include "platform/backend.h"
#include "player/collision.h"
#include "player/player.h"
#include "support/null_platform.h"
#include "text/sjis.h"
#include "world/camera.h"
#include "world/stage_map.h"
#include "world/tile_drawing.h"

namespace {

struct Spawned {
  int kind;
  float x, y;
  int timer;
  bool operator==(const Spawned&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Spawned;
// without it a failed comparison would print raw bytes.
void PrintTo(const Spawned& s, std::ostream* os) {
  *os << "{kind " << s.kind << " at " << s.x << "," << s.y << " timer " << s.timer << "}";
}

class Gimmicks : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    saved_map = std::make_unique<StageMap>(stage_map);
    std::filesystem::create_directories(path("data/image"));
    // The files hold plain text, yet the null platform gives out valid handles for them, which the
    // drawing test relies on. They must exist before the load below.
    for (const char* f : {"yuka10", "yuka14", "yuka3", "yuka15", "yuka17", "zimen", "treasure"}) {
      write_file((std::string("data/image/") + f + ".bmp").c_str(), "picture");
    }
    load_gimmick_pictures();
    init_gimmicks();
    player = PlayerState{};
    player.y = -1000.0f;  // far above everything: every lift is solid
    set = std::make_unique<CollisionSet>();
  }

  void TearDown() override {
    stage_map = *saved_map;
    init_gimmicks();
    NullPlatformTest::TearDown();
  }

  // Rows as Shift-JIS, top row first, all of one width.
  static void lay_out(std::initializer_list<const char*> rows) {
    stage_map = StageMap{};
    int row = 0;
    for (const char* text : rows) std::strcpy(stage_map.rows[row++], text);
    stage_map.height = row;
    // A cell is two bytes of Shift-JIS: one full-width character or two single-byte ones. In the
    // scan test the top row has five full-width characters plus ﾂ and 2, so 12 bytes make 6 cells.
    stage_map.width = static_cast<int>(std::strlen(*rows.begin()) / 2);
  }

  static std::vector<Spawned> table() {
    std::vector<Spawned> out;
    for (const Gimmick& g : gimmicks) {
      if (g.active) out.push_back({g.kind, g.x, g.y, g.timer});
    }
    return out;
  }

  static void run(int frames) {
    for (int i = 0; i < frames; ++i) update_gimmicks();
  }

  std::unique_ptr<StageMap> saved_map;
  std::unique_ptr<CollisionSet> set;
};

TEST_F(Gimmicks, ScanSpawnsColumnByColumnAtTheirReferencePoints) {
  lay_out({
      "上　回廻傾ﾂ2"_sj,
      "右落転周潰剣"_sj,
  });
  scan_gimmicks();
  // Slot order shows the scan going down a column before moving right. Positions are the cell's
  // top left corner with two exceptions: the falling floor's y is the middle of a 16-pixel plank,
  // so 32 + 8, and the lowered crusher starts 48 frames of 4 pixels down, so 0 + 192.
  const std::vector<Spawned> expected = {
      {GIMMICK_RISING_LIFT, 0, 0, 0},
      {GIMMICK_SLIDING_LIFT, 0, 32, 0},
      {GIMMICK_FALLING_FLOOR, 32, 40, 0},  // a plank in the upper half of its tile
      {GIMMICK_ROTATING_BAR, 64, 0, 0},
      {GIMMICK_ROTATING_BAR_TURNED, 64, 32, 0},
      {GIMMICK_COUNTER_BAR, 96, 0, 0},
      {GIMMICK_COUNTER_BAR_TURNED, 96, 32, 0},
      {GIMMICK_SEESAW, 128, 0, 0},
      {GIMMICK_CRUSHER, 128, 32, 0},
      {GIMMICK_CRUSHER_LOWERED, 160, 192, 48},  // at the bottom of its stroke
      {GIMMICK_SLIDING_PILLAR, 160, 32, 0},
  };
  EXPECT_EQ(table(), expected);
}

TEST_F(Gimmicks, ATableOfTwelveDropsTheRestAndASetUpEmptiesIt) {
  lay_out({"上上上上上上上上上上上上上上"_sj});
  scan_gimmicks();
  ASSERT_EQ(table().size(), 12u);
  EXPECT_EQ(table().back().x, 11 * 32.0f);

  // A slot freed in between is the next one taken.
  gimmicks[3].active = 0;
  spawn_gimmick(GIMMICK_SEESAW, 5, 6);
  EXPECT_EQ(gimmicks[3].kind, GIMMICK_SEESAW);

  init_gimmicks();
  EXPECT_TRUE(table().empty());
}

// Where each kind is after so many frames from its spawn at (1000, 1000), and its timer then.
TEST_F(Gimmicks, EachKindRunsItsCycle) {
  struct Case {
    const char* what;
    int kind;
    int frames;
    float x, y;
    int timer;
  };
  // A rising lift moves 0.6 a frame, so 500 frames take it 300 up and 500 more bring it back.
  // Sliding kinds move 1 a frame: after 450 the pillar has gone 300 out and 150 back. A crusher
  // drops 4 a frame for 48 frames, then climbs 2 a frame for 96. Bar timers count half degrees, so
  // 720 is a full turn. Counter bars count down and jump from 1 to 360, which shows no break
  // because a bar looks the same after 180 degrees.
  const Case cases[] = {
      {"rising lift at its top", GIMMICK_RISING_LIFT, 500, 1000, 700, 500},
      {"rising lift back down", GIMMICK_RISING_LIFT, 1000, 1000, 1000, 1000},
      {"rising lift starting again", GIMMICK_RISING_LIFT, 1001, 1000, 999.4f, 1},
      {"sliding lift at its right end", GIMMICK_SLIDING_LIFT, 300, 1300, 1000, 300},
      {"sliding lift back", GIMMICK_SLIDING_LIFT, 600, 1000, 1000, 600},
      {"sliding pillar like the lift", GIMMICK_SLIDING_PILLAR, 450, 1150, 1000, 450},
      {"falling floor nobody stood on", GIMMICK_FALLING_FLOOR, 100, 1000, 1000, 100},
      {"crusher falls first", GIMMICK_CRUSHER, 1, 1000, 1004, 1},
      {"crusher at the bottom", GIMMICK_CRUSHER, 48, 1000, 1192, 48},
      {"crusher back up", GIMMICK_CRUSHER, 144, 1000, 1000, 144},
      {"lowered crusher rises first", GIMMICK_CRUSHER_LOWERED, 1, 1000, 1190, 49},
      {"lowered crusher at the top", GIMMICK_CRUSHER_LOWERED, 96, 1000, 1000, 144},
      {"bar at a full turn", GIMMICK_ROTATING_BAR, 720, 1000, 1000, 720},
      {"bar starting again", GIMMICK_ROTATING_BAR_TURNED, 721, 1000, 1000, 0},
      {"counter bar's first step", GIMMICK_COUNTER_BAR, 1, 1000, 1000, 360},
      {"counter bar at half a degree", GIMMICK_COUNTER_BAR, 360, 1000, 1000, 1},
      {"counter bar back at 180 degrees", GIMMICK_COUNTER_BAR_TURNED, 361, 1000, 1000, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_gimmicks();
    // The lowered crusher gets y 1000 like the rest; the spawn itself moves it to 1192 with timer
    // 48, so one frame gives 1190 and 49.
    spawn_gimmick(c.kind, 1000, 1000);
    run(c.frames);
    EXPECT_NEAR(gimmicks[0].x, c.x, 0.01);
    EXPECT_NEAR(gimmicks[0].y, c.y, 0.05);  // 0.6 a frame adds up in float
    EXPECT_EQ(gimmicks[0].timer, c.timer);
  }
}

TEST_F(Gimmicks, AFallingFloorStoodOnOnceFallsFasterAndFasterForGood) {
  spawn_gimmick(GIMMICK_FALLING_FLOOR, 100, 100);
  run(10);
  EXPECT_EQ(gimmicks[0].y, 100.0f);
  // Set once and not again in the loop, so the fall has to go on without a rider.
  gimmicks[0].rider_flag = 1;
  float last_speed = 0.0f;
  for (int i = 1; i <= 200; ++i) {
    const float before = gimmicks[0].y;
    run(1);
    EXPECT_NEAR(gimmicks[0].vy, 0.2 * i, 1e-3);
    EXPECT_GT(gimmicks[0].vy, last_speed);
    EXPECT_NEAR(gimmicks[0].y - before, gimmicks[0].vy, 1e-3);
    last_speed = gimmicks[0].vy;
  }
  // The steps add up to 0.2 * (1 + 2 + ... + 200) = 4020. The wide tolerance absorbs the rounding
  // of 200 float additions.
  EXPECT_NEAR(gimmicks[0].y, 100 + 0.1 * 200 * 201, 1.0);
}

TEST_F(Gimmicks, ASeesawLeftAloneStaysLevelAndSwingsBackWhenPushed) {
  spawn_gimmick(GIMMICK_SEESAW, 100, 100);
  run(500);
  // On a seesaw vy holds the tilt in half degrees and vx the speed of that tilt, so the stop at
  // 170 means 85 degrees.
  EXPECT_EQ(gimmicks[0].vy, 0.0f);
  EXPECT_EQ(gimmicks[0].vx, 0.0f);

  // A hard push: it hits the stop at 170, then swings back and forth, each swing smaller.
  gimmicks[0].vx = 12.0f;
  float low = 0.0f, high = 0.0f;
  for (int i = 0; i < 3000; ++i) {
    run(1);
    ASSERT_LE(std::fabs(gimmicks[0].vy), 170.0f + 12.0f) << "frame " << i;
    // The early frames are skipped so that low sees the swing back and not the push; high looks
    // only past frame 2000, when the swing must have died down.
    if (i > 100 && i < 700) low = std::min(low, gimmicks[0].vy);
    if (i > 2000) high = std::max(high, std::fabs(gimmicks[0].vy));
  }
  EXPECT_LT(low, -2.0f) << "it swings back past level";
  EXPECT_LT(high, 5.0f) << "and settles";
}

// Every outline runs clockwise on screen and is the shape the pictures show.
TEST_F(Gimmicks, OutlinesOfEveryKind) {
  struct Case {
    const char* what;
    int kind;
    float tilt;  // the seesaw's
    int timer;   // a bar's
    std::vector<CollisionPoint> corners;
  };
  // Corners of bars and the seesaw are half sizes turned about the spawn point. A bar's corner
  // (64, 8) gives (164, 208) when level; a quarter turn, timer 180, makes it (-8, 64), so (92,
  // 264). The seesaw's half length is 128, and at 45 degrees 128 * 0.7071 = 90.51 and 8 * 0.7071 =
  // 5.66.
  const Case cases[] = {
      {"rising lift", GIMMICK_RISING_LIFT, 0, 0, {{100, 200}, {132, 200}, {132, 232}, {100, 232}}},
      {"sliding lift",
       GIMMICK_SLIDING_LIFT,
       0,
       0,
       {{100, 200}, {132, 200}, {132, 232}, {100, 232}}},
      {"falling floor",
       GIMMICK_FALLING_FLOOR,
       0,
       0,
       {{36, 192}, {164, 192}, {164, 208}, {36, 208}}},
      {"level bar", GIMMICK_ROTATING_BAR, 0, 0, {{164, 208}, {36, 208}, {36, 192}, {164, 192}}},
      {"upright bar", GIMMICK_ROTATING_BAR, 0, 180, {{92, 264}, {92, 136}, {108, 136}, {108, 264}}},
      {"turned bar",
       GIMMICK_ROTATING_BAR_TURNED,
       0,
       0,
       {{92, 264}, {92, 136}, {108, 136}, {108, 264}}},
      {"level seesaw", GIMMICK_SEESAW, 0, 0, {{228, 208}, {-28, 208}, {-28, 192}, {228, 192}}},
      {"seesaw at 45 degrees",
       GIMMICK_SEESAW,
       90,
       0,
       {{100 + 90.51f - 5.66f, 200 + 90.51f + 5.66f},
        {100 - 90.51f - 5.66f, 200 - 90.51f + 5.66f},
        {100 - 90.51f + 5.66f, 200 - 90.51f - 5.66f},
        {100 + 90.51f + 5.66f, 200 + 90.51f - 5.66f}}},
      {"crusher's head", GIMMICK_CRUSHER, 0, 0, {{36, 168}, {164, 168}, {164, 200}, {36, 200}}},
      {"pillar", GIMMICK_SLIDING_PILLAR, 0, 0, {{84, 136}, {116, 136}, {116, 264}, {84, 264}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_gimmicks();
    spawn_gimmick(c.kind, 100, 200);
    gimmicks[0].vy = c.tilt;
    gimmicks[0].timer = c.timer;
    clear_obstacles(*set);
    add_gimmick_outlines(*set);
    ASSERT_EQ(set->point_count, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(set->points[i].x, c.corners[i].x, 0.01) << "corner " << i;
      EXPECT_NEAR(set->points[i].y, c.corners[i].y, 0.01) << "corner " << i;
    }
    // Clockwise on screen (y down): the area by the shoelace formula is positive, and every
    // edge joins the next.
    double area = 0.0;
    for (int i = 0; i < set->segment_count; ++i) {
      const CollisionSegment& s = set->segments[i];
      const CollisionSegment& next = set->segments[(i + 1) % set->segment_count];
      EXPECT_NEAR(s.x + s.dx, next.x, 0.01);
      EXPECT_NEAR(s.y + s.dy, next.y, 0.01);
      // Summing start cross end over the edges gives twice the area, 2048 for a 32 by 32 lift; a
      // reversed outline would come out negative.
      area += static_cast<double>(s.x) * (s.y + s.dy) - static_cast<double>(s.x + s.dx) * s.y;
      EXPECT_EQ(set->tags[i], 0);
    }
    EXPECT_GT(area, 0.0);
    EXPECT_EQ(set->segment_count, c.kind == GIMMICK_CRUSHER ? 8 : 4);
  }
}

// The shaft stands on the middle of the head; the contact pass tests the two parts one by one.
TEST_F(Gimmicks, TheCrusherIsAnUpsideDownT) {
  spawn_gimmick(GIMMICK_CRUSHER, 100, 400);
  add_gimmick_outlines(*set);
  // Each row is a segment's start and end: across the shaft's top, down its right side, around the
  // head and back up the left. The spawn y of 400 is the head's underside.
  const float expected[8][4] = {
      {84, 208, 116, 208}, {116, 208, 116, 368}, {116, 368, 164, 368}, {164, 368, 164, 400},
      {164, 400, 36, 400}, {36, 400, 36, 368},   {36, 368, 84, 368},   {84, 368, 84, 208},
  };
  ASSERT_EQ(set->segment_count, 8);
  for (int i = 0; i < 8; ++i) {
    const CollisionSegment& s = set->segments[i];
    EXPECT_EQ(s.x, expected[i][0]) << i;
    EXPECT_EQ(s.y, expected[i][1]) << i;
    EXPECT_EQ(s.x + s.dx, expected[i][2]) << i;
    EXPECT_EQ(s.y + s.dy, expected[i][3]) << i;
  }
}

// A lift is solid only while its top lies below the hero's feet, for his set and a shot's alike.
TEST_F(Gimmicks, ALiftIsSolidOnlyBelowTheHerosFeet) {
  struct Case {
    float hero_y;
    bool solid;
  };
  // The feet are 22 below the hero's y and the lift tops are at 200. At 177.9 the feet are at
  // 199.9, so both lifts add 4 segments; at 178 they are level with the tops and neither does.
  for (const Case& c : {Case{177, true}, Case{177.9f, true}, Case{178, false}, Case{250, false}}) {
    init_gimmicks();
    spawn_gimmick(GIMMICK_RISING_LIFT, 100, 200);
    spawn_gimmick(GIMMICK_SLIDING_LIFT, 300, 200);
    player.y = c.hero_y;
    clear_obstacles(*set);
    add_gimmick_outlines(*set);
    EXPECT_EQ(set->segment_count, c.solid ? 8 : 0) << "hero at " << c.hero_y;
  }
}

// A shot's set holds 100 segments: the outlines that do not fit are dropped, never written past.
TEST_F(Gimmicks, AFullSetDropsWhatDoesNotFit) {
  CollisionSet& shot_set = actor_collision_set;
  clear_obstacles(shot_set);
  for (int i = 0; i < 60; ++i) add_segment(shot_set, 0, 0, 32, 0);  // a shot's terrain
  // Twelve crushers need 96 segments but only 40 places are left, exactly enough for five.
  for (int i = 0; i < GIMMICK_CAPACITY; ++i) spawn_gimmick(GIMMICK_CRUSHER, 100.0f * i, 500);
  add_gimmick_outlines(shot_set);
  EXPECT_EQ(shot_set.segment_count, ACTOR_SET_SEGMENT_CAPACITY);
  // Points have room of their own, so crushers whose segments were dropped still add theirs.
  EXPECT_EQ(shot_set.point_count, 4 * GIMMICK_CAPACITY);
  EXPECT_EQ(shot_set.segments[ACTOR_SET_SEGMENT_CAPACITY - 1].x, 400 - 16.0f)
      << "the fifth crusher's shaft is the last that fits";
  clear_obstacles(shot_set);
}

TEST_F(Gimmicks, DrawnOnTheirOutlinesThroughTheCamera) {
  load_tile_sheets();
  load_gimmick_pictures();
  init_gimmicks();
  camera_x = 50;
  camera_y = 20;
  spawn_gimmick(GIMMICK_RISING_LIFT, 100.7f, 200.2f);
  spawn_gimmick(GIMMICK_FALLING_FLOOR, 300, 208);
  spawn_gimmick(GIMMICK_COUNTER_BAR_TURNED, 400, 300);
  spawn_gimmick(GIMMICK_SEESAW, 500, 300);
  spawn_gimmick(GIMMICK_CRUSHER, 200, 400);
  spawn_gimmick(GIMMICK_SLIDING_PILLAR, 600, 300);
  spawn_gimmick(GIMMICK_FALLING_FLOOR, 300, 4.0e9f);  // fallen far out of sight: not drawn
  gimmicks[2].timer = 90;                             // 45 degrees on from its quarter turn
  gimmicks[3].vy = -60;                               // 30 degrees anticlockwise
  platform::reset_draw_record();
  draw_gimmicks();

  struct Drawn {
    int handle;
    int x, y;
    double angle;
    bool rotated;
  };
  // Plain pictures are placed by their top left corner, rotated ones by their centre. The lift's
  // 100.7 - 50 is cut to 50; the floor starts 64 left of its centre, so 300 - 50 - 64 = 186. The
  // turned bar adds 90 degrees to its timer's 45, making 135 or 0.75 pi.
  const Drawn expected[] = {
      {tile_sheet[LIFT_CELL], 50, 180, 0.0, false},
      {gimmick_pictures[PICTURE_FLOOR], 186, 180, 0.0, false},
      {gimmick_pictures[PICTURE_BAR], 350, 280, 0.75 * GIMMICK_PI, true},
      {gimmick_pictures[PICTURE_SEESAW], 450, 280, -GIMMICK_PI / 6, true},
      {gimmick_pictures[PICTURE_CRUSHER], 86, 188, 0.0, false},
      {gimmick_pictures[PICTURE_PILLAR], 486, 184, 0.0, false},
  };
  const auto& pictures = platform::draw_record().pictures;
  ASSERT_EQ(pictures.total, 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // newest(0) is the last picture drawn, so counting down from 5 reads them in slot order.
    const platform::DrawnPicture* p = pictures.newest(5 - i);
    EXPECT_NE(p->handle, platform::INVALID_HANDLE);
    EXPECT_EQ(p->handle, expected[i].handle);
    EXPECT_EQ(p->x, expected[i].x);
    EXPECT_EQ(p->y, expected[i].y);
    EXPECT_TRUE(p->transparent);
    EXPECT_EQ(p->kind == platform::PictureKind::Rotated, expected[i].rotated);
    if (expected[i].rotated) {
      EXPECT_NEAR(p->angle, expected[i].angle, 1e-9);
      EXPECT_EQ(p->scale, 1.0);
    }
  }
  camera_x = camera_y = 0;
}

// Missing pictures leave the gimmicks invisible but in play.
TEST_F(Gimmicks, MissingPicturesDrawNothing) {
  std::filesystem::remove_all(path("data/image"));
  load_gimmick_pictures();
  init_gimmicks();
  spawn_gimmick(GIMMICK_SEESAW, 100, 100);
  platform::reset_draw_record();
  draw_gimmicks();
  // The draw is still attempted and counted as skipped, so the gimmick was not dropped from the
  // table.
  EXPECT_EQ(platform::draw_record().skipped_pictures, 1);
  run(1);
  clear_obstacles(*set);
  add_gimmick_outlines(*set);
  EXPECT_EQ(set->segment_count, 4);
}

}  // namespace
