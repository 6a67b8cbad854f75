/*
 * Checks the hero's sprite and his two status bars by comparing the draw calls a recording
 * platform noted with lists of expected cells and boxes. A test sets the global player, camera and
 * item_count, clears the draw record, calls one drawing function and reads the record back oldest
 * first, so both what is drawn and its order matter. Handles and positions are compared, not
 * pixels. Because drawing also changes the player (it runs down the invulnerability timer and
 * stops a dead hero), the number of draw calls is part of what some tests check.
 */
#include "player/player_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "player/player.h"
#include "support/null_platform.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/tile_drawing.h"

namespace {

using platform::PictureKind;

// One recorded picture reduced to what the tests compare: which handle, where on screen, and
// whether it was flipped.
struct Cell {
  int handle;
  int x, y;
  bool mirrored;
};

// EXPECT_EQ on two vectors of cells needs this, and uses the stream operator below to print a
// mismatch readably.
bool operator==(const Cell& a, const Cell& b) {
  return a.handle == b.handle && a.x == b.x && a.y == b.y && a.mirrored == b.mirrored;
}

std::ostream& operator<<(std::ostream& out, const Cell& c) {
  return out << "{handle " << c.handle << " at " << c.x << "," << c.y
             << (c.mirrored ? " mirrored}" : "}");
}

// Gives each test a living hero standing on the ground without a sword, at a known place under a
// known camera, with an empty draw record.
class PlayerDrawing : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    // The picture files must exist before the two load calls below, which fill the handles that
    // the expected cells are built from.
    std::filesystem::create_directories(path("data/image"));
    write_file("data/image/char.bmp", "picture");
    write_file("data/image/zimen.bmp", "picture");
    write_file("data/image/treasure.bmp", "picture");
    load_player_resources();
    load_tile_sheets();
    player = PlayerState{};
    // The fractions are deliberate: 200.7 - 16 - 100 is 84.7, so truncation gives 84 where
    // rounding would give 85.
    player.x = 200.7f;
    player.y = 300.2f;
    player.mode = PLAYER_MODE_NORMAL;
    player.on_ground = 1;
    player.hp = player.hp_max = 300;
    player.stamina = player.stamina_max = 300;
    item_count[SWORD_ITEM] = 0;
    camera_x = 100;
    camera_y = 50;
    // Comes last, so that a test which reads the record starts from nothing drawn.
    platform::reset_draw_record();
  }

  void TearDown() override {
    // item_count is global and outlives the fixture, so a sword left by a test would otherwise
    // carry over into later ones.
    item_count[SWORD_ITEM] = 0;
    NullPlatformTest::TearDown();
  }

  // The pictures drawn since the last reset, oldest first.
  static std::vector<Cell> drawn() {
    const auto& pictures = platform::draw_record().pictures;
    std::vector<Cell> out;
    // newest(0) is the latest picture, so counting down from the oldest kept one gives drawing
    // order.
    for (int back = pictures.kept() - 1; back >= 0; --back) {
      const platform::DrawnPicture* p = pictures.newest(back);
      // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
      // returning void.
      EXPECT_TRUE(p->transparent);
      out.push_back({p->handle, p->x, p->y, p->kind == PictureKind::Mirrored});
    }
    return out;
  }

  // One call is one frame: draw_player also advances the invulnerability timer, so calling this
  // twice is not the same as calling it once.
  static std::vector<Cell> draw_once() {
    platform::reset_draw_record();
    draw_player();
    return drawn();
  }

  // Valid only after SetUp has loaded the pictures, which is why the tables of expected cells are
  // built inside the test bodies.
  static int cell(int n) { return player_cells[n]; }
};

// Where the hero stands the 32x64 cell is drawn from (x - 16, y - 32) minus the camera:
// (200.7 - 16 - 100, 300.2 - 32 - 50) truncates to (84, 218); effects sit at y - 12.
constexpr int BODY_X = 84, BODY_Y = 218, EFFECT_Y = 238;

// The rows also pin down which state wins: a ladder beats both the air and a raised shield, and
// the air beats walking. Shield cells are flipped the opposite way from the others, mirrored when
// facing left. Walking forward with the shield adds the walk frame, 12 + 3 = 15, while backing
// away stays on 12. A punch changes from cell 10 to cell 11 between timer 11 and 12. A sword adds
// a second cell 32 pixels in front, at 84 - 32 = 52 or 84 + 32 = 116.
TEST_F(PlayerDrawing, CellForEachState) {
  struct Case {
    const char* name;
    int facing, on_ground, walk_frame, guarding, attack_timer, on_ladder, climb_frame;
    float vx;
    bool sword;
    std::vector<Cell> expected;
  };
  // Columns: facing, on_ground, walk_frame, guarding, attack_timer, on_ladder, climb_frame,
  // vx, sword.
  const Case cases[] = {
      // clang-format off
      {"standing left", FACING_LEFT, 1, 0, 0, 0, 0, 0, 0.0f, false,
       {{cell(0), BODY_X, BODY_Y, false}}},
      {"standing right is mirrored", FACING_RIGHT, 1, 0, 0, 0, 0, 0, 0.0f, false,
       {{cell(0), BODY_X, BODY_Y, true}}},
      {"walking", FACING_RIGHT, 1, 2, 0, 0, 0, 0, 1.0f, false,
       {{cell(2), BODY_X, BODY_Y, true}}},
      {"in the air", FACING_LEFT, 0, 2, 0, 0, 0, 0, -1.0f, false,
       {{cell(4), BODY_X, BODY_Y, false}}},
      {"ladder, never mirrored", FACING_RIGHT, 0, 0, 0, 0, 1, 1, 0.0f, false,
       {{cell(6), BODY_X, BODY_Y, false}}},
      {"ladder before a shield left raised", FACING_LEFT, 0, 0, 1, 0, 1, 0, 0.0f, false,
       {{cell(5), BODY_X, BODY_Y, false}}},
      {"shield facing right is not mirrored", FACING_RIGHT, 1, 0, 1, 0, 0, 0, 0.0f, false,
       {{cell(12), BODY_X, BODY_Y, false}}},
      {"shield walking forward left", FACING_LEFT, 1, 3, 1, 0, 0, 0, -1.0f, false,
       {{cell(15), BODY_X, BODY_Y, true}}},
      {"shield backing away", FACING_LEFT, 1, 3, 1, 0, 0, 0, 1.0f, false,
       {{cell(12), BODY_X, BODY_Y, true}}},
      {"shield in the air", FACING_RIGHT, 0, 2, 1, 0, 0, 0, 1.0f, false,
       {{cell(12), BODY_X, BODY_Y, false}}},
      {"punch wind-up", FACING_RIGHT, 1, 0, 0, 11, 0, 0, 0.0f, false,
       {{cell(10), BODY_X, BODY_Y, true}}},
      {"punch strike right", FACING_RIGHT, 1, 0, 0, 20, 0, 0, 0.0f, false,
       {{cell(11), BODY_X, BODY_Y, true}, {tile_sheet[16], BODY_X + 10, EFFECT_Y, true}}},
      {"punch strike left", FACING_LEFT, 1, 0, 0, 12, 0, 0, 0.0f, false,
       {{cell(11), BODY_X, BODY_Y, false}, {tile_sheet[16], 82, EFFECT_Y, false}}},
      {"sword wind-up left", FACING_LEFT, 1, 0, 0, 5, 0, 0, 0.0f, true,
       {{cell(17), BODY_X, BODY_Y, false}, {cell(16), 52, BODY_Y, false}}},
      {"sword strike right", FACING_RIGHT, 1, 0, 0, 25, 0, 0, 0.0f, true,
       {{cell(19), BODY_X, BODY_Y, true}, {cell(18), 116, BODY_Y, true},
        {tile_sheet[40], 120, EFFECT_Y, true}}},
      {"sword strike left", FACING_LEFT, 1, 0, 0, 12, 0, 0, 0.0f, true,
       {{cell(19), BODY_X, BODY_Y, false}, {cell(18), 52, BODY_Y, false},
        {tile_sheet[40], 58, EFFECT_Y, false}}},
      {"no such facing", 2, 1, 0, 0, 0, 0, 0, 0.0f, false, {}},
      // clang-format on
  };
  // The cases share one player, so each sets all the fields in the table; a field left out would
  // keep the previous case's value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.facing = c.facing;
    player.on_ground = static_cast<std::uint8_t>(c.on_ground);
    player.walk_frame = c.walk_frame;
    player.guarding = c.guarding;
    player.attack_timer = c.attack_timer;
    player.on_ladder = c.on_ladder;
    player.climb_frame = static_cast<std::uint8_t>(c.climb_frame);
    player.vx = c.vx;
    item_count[SWORD_ITEM] = c.sword ? 1 : 0;
    EXPECT_EQ(draw_once(), c.expected);
  }
}

// A flash seen over an enemy is a blow that lands: on every frame of the strike its leading
// pixel lies inside the box the blow pushes, and by the strike's end it has ridden out to the
// box's far edge. (The leading pixel sits `tip` pixels into the cell, as the tile sheet draws it.)
TEST_F(PlayerDrawing, BlowFlashReachesNoFurtherThanTheBlow) {
  struct Case {
    const char* name;
    bool sword;
    int cell;
    int tip;
    AttackShape blow;
  };
  const Case cases[] = {{"punch", false, 16, 2, PUNCH}, {"sword", true, 40, 3, SWORD}};
  // With a whole-number position and the camera's x at 0, a cell's screen x is also its world x,
  // and the reach can be measured from 300.
  player.x = 300.0f;
  camera_x = 0;
  for (const Case& c : cases) {
    item_count[SWORD_ITEM] = c.sword ? 1 : 0;
    for (int facing : {FACING_LEFT, FACING_RIGHT}) {
      player.facing = facing;
      // Starts afresh for each facing, so a short reach on one side cannot be hidden by the other.
      int furthest = 0;
      for (int timer = ATTACK_STRIKE; timer < ATTACK_END; ++timer) {
        SCOPED_TRACE(std::string(c.name) + (facing == FACING_LEFT ? " left" : " right") +
                     ", timer " + std::to_string(timer));
        player.attack_timer = timer;
        const std::vector<Cell> cells = draw_once();
        // Fatal, since back() on an empty vector is undefined. The flash is the last picture of a
        // strike, drawn after the body and any sword cell.
        ASSERT_FALSE(cells.empty());
        ASSERT_EQ(cells.back().handle, tile_sheet[c.cell]);
        // How far in front of him the flash's leading pixel reaches.
        const int lead = facing == FACING_LEFT ? 300 - (cells.back().x + c.tip)
                                               : cells.back().x + 32 - c.tip - 300;
        EXPECT_LE(lead, static_cast<int>(c.blow.far_edge()));
        furthest = std::max(furthest, lead);
      }
      // The limit checked per frame would also hold for a flash that never moved out; equality
      // here demands that it reaches the edge.
      EXPECT_EQ(furthest, static_cast<int>(c.blow.far_edge()));
    }
  }
}

// Only the negative x tells truncation from rounding down, which would give -36; 28.5 becomes 28
// either way.
TEST_F(PlayerDrawing, ScreenPositionTruncatesTowardZero) {
  player.x = 10.5f;
  player.y = 20.5f;
  camera_x = 30;
  camera_y = -40;
  // 10.5 - 16 - 30 = -35.5 and 20.5 - 32 + 40 = 28.5.
  EXPECT_EQ(draw_once(), (std::vector<Cell>{{cell(0), -35, 28, false}}));
}

// A hit with stun n hides him on the frames whose remaining count is odd: 15 of the first 29
// for a stun of 30, and the one frame with 1 left for a stun of 2.
TEST_F(PlayerDrawing, InvulnerableHeroBlinksWhileTheTimerRunsDown) {
  // The timer is lowered before it is tested. From 5 the calls see 4, 3, 2, 1, 0 and hide him at 3
  // and 1; the extra last call sees 0 again, showing that the timer stops there and he stays
  // visible.
  const struct {
    int stun;
    std::vector<bool> shown;
  } cases[] = {
      {2, {false, true, true}},
      {5, {true, false, true, false, true, true}},
  };
  for (const auto& c : cases) {
    player.invulnerable_timer = c.stun;
    std::vector<bool> shown;
    for (std::size_t i = 0; i < c.shown.size(); ++i) shown.push_back(!draw_once().empty());
    EXPECT_EQ(shown, c.shown) << "stun " << c.stun;
    EXPECT_EQ(player.invulnerable_timer, 0);
  }

  player.invulnerable_timer = 30;
  int hidden = 0;
  // These 29 calls see the counts 29 down to 1, of which 15 are odd, and leave the timer at 1.
  for (int i = 0; i < 29; ++i) hidden += draw_once().empty() ? 1 : 0;
  EXPECT_EQ(hidden, 15);
  EXPECT_EQ(player.invulnerable_timer, 1);
}

TEST_F(PlayerDrawing, DeadHeroLiesAcrossTwoCellsWhateverHisFacing) {
  for (const int facing : {FACING_LEFT, FACING_RIGHT}) {
    // Velocity is set again on each pass because drawing a dead hero zeroes it; without that, the
    // second facing would prove nothing about it.
    player.mode = PLAYER_MODE_DEAD;
    player.facing = facing;
    player.vx = 1.5f;
    player.vy = 3.0f;
    player.invulnerable_timer = 7;
    EXPECT_EQ(draw_once(),
              (std::vector<Cell>{{cell(7), 52, BODY_Y, false}, {cell(8), BODY_X, BODY_Y, false}}));
    EXPECT_EQ(player.vx, 0.0f);
    EXPECT_EQ(player.vy, 0.0f);
    EXPECT_EQ(player.invulnerable_timer, 7) << "no countdown once dead";
  }
}

// One recorded rectangle, either the outline of a bar or a filled part of it.
struct Box {
  int left, top, right, bottom;
  platform::Color color;
  bool filled;
};

bool operator==(const Box& a, const Box& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom &&
         a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.filled == b.filled;
}

std::ostream& operator<<(std::ostream& out, const Box& b) {
  // The casts make the colour channels print as numbers even if their type is character-sized.
  return out << "{" << b.left << "," << b.top << "," << b.right << "," << b.bottom << " rgb "
             << int(b.color.r) << "," << int(b.color.g) << "," << int(b.color.b)
             << (b.filled ? " filled}" : "}");
}

// Oldest first, like drawn(), but it does not clear the record: the caller must reset it before
// drawing.
std::vector<Box> drawn_boxes() {
  const auto& boxes = platform::draw_record().boxes;
  std::vector<Box> out;
  for (int back = boxes.kept() - 1; back >= 0; --back) {
    const platform::DrawnBox* b = boxes.newest(back);
    out.push_back({b->left, b->top, b->right, b->bottom, b->color, b->filled});
  }
  return out;
}

constexpr platform::Color WHITE{255, 255, 255}, BLUE{0, 0, 200}, GREEN{0, 200, 0}, RED{200, 0, 0};

// The fill spans x 32 to 400, 368 pixels, and the split is truncated: 100 of 300 gives 122.67, so
// blue ends at 32 + 122 = 154 and red takes over from there. At 999 of 1000 the split is 399,
// leaving one red column. A part with no width is not drawn at all, so a full or empty bar has two
// boxes instead of three.
TEST_F(PlayerDrawing, HitPointBarSplitsAtTheShareLeft) {
  const struct {
    int hp, hp_max;
    std::vector<Box> boxes;
    const char* text;
  } cases[] = {
      {300, 300, {{31, 13, 401, 45, WHITE, false}, {32, 14, 400, 44, BLUE, true}}, "300/300"},
      {100,
       300,
       {{31, 13, 401, 45, WHITE, false},
        {32, 14, 154, 44, BLUE, true},
        {154, 14, 400, 44, RED, true}},
       "100/300"},
      {0, 300, {{31, 13, 401, 45, WHITE, false}, {32, 14, 400, 44, RED, true}}, "0/300"},
      {999,
       1000,
       {{31, 13, 401, 45, WHITE, false},
        {32, 14, 399, 44, BLUE, true},
        {399, 14, 400, 44, RED, true}},
       "999/1000"},
  };
  for (const auto& c : cases) {
    player.hp = c.hp;
    player.hp_max = c.hp_max;
    platform::reset_draw_record();
    draw_hp_bar();
    EXPECT_EQ(drawn_boxes(), c.boxes) << c.text;
    const auto& texts = platform::draw_record().texts;
    // Fatal, because the checks below read the text that newest(0) points to.
    ASSERT_EQ(texts.kept(), 1);
    EXPECT_STREQ(texts.newest(0)->sjis, c.text);
    EXPECT_EQ(texts.newest(0)->x, 401);
    EXPECT_EQ(texts.newest(0)->y, 15);
    EXPECT_EQ(texts.newest(0)->color.r, 255);
  }
}

// Uses the same 368-pixel span as the hit point bar, with stamina_max staying at the 300 from
// SetUp: 150 gives 184 pixels, so the split falls at 32 + 184 = 216.
TEST_F(PlayerDrawing, StaminaBarHasNoText) {
  const struct {
    int stamina;
    std::vector<Box> boxes;
  } cases[] = {
      {300, {{31, 51, 401, 61, WHITE, false}, {32, 52, 400, 60, GREEN, true}}},
      {150,
       {{31, 51, 401, 61, WHITE, false},
        {32, 52, 216, 60, GREEN, true},
        {216, 52, 400, 60, RED, true}}},
      {0, {{31, 51, 401, 61, WHITE, false}, {32, 52, 400, 60, RED, true}}},
  };
  for (const auto& c : cases) {
    player.stamina = c.stamina;
    platform::reset_draw_record();
    draw_stamina_bar();
    EXPECT_EQ(drawn_boxes(), c.boxes) << "stamina " << c.stamina;
    EXPECT_EQ(platform::draw_record().texts.kept(), 0);
  }
}

}  // namespace
