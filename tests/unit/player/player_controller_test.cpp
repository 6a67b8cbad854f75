/*
 * Runs the hero's controller one simulated frame at a time and checks the motion, timers, stamina,
 * attack boxes and sounds that come out. The fixture builds a small stage with a flat floor, loads
 * his resources and hooks a local array of shots into the shot catcher. Each test sets the global
 * player state directly, then steps it through frame(), which feeds keys to the input, rebuilds
 * the terrain around him and updates him in that order. Player, stage, item counts and attack
 * lists are globals, so a test that loops over cases must put back whatever the previous case
 * changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/input.h"
#include "platform/backend.h"
#include "player/attack_boxes.h"
#include "player/collision.h"
#include "player/player.h"
#include "player/terrain_shapes.h"
#include "support/null_platform.h"
#include "text/sjis.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

// Default key assignments: Z jumps, X attacks, Down raises the shield (and is Down).
constexpr int KEY_Z = 44, KEY_X = 45, KEY_LEFT = 203, KEY_RIGHT = 205, KEY_UP = 200, KEY_DOWN = 208;

// These files have to exist before the resources are loaded, so SetUp writes dummies under the
// same names; the recorder reports the names back, which is how tests tell the sounds apart.
const std::string JUMP_SOUND = "data/se/close04.wav";
const std::string AIR_JUMP_SOUND = "data/se/jump_close09.wav";
const std::string PUNCH_SOUND = "data/se/punch-middle2.mp3";
const std::string DAMAGE_SOUND = "data/se/tackle1.mp3";
const std::string BLOCK_SOUND = "data/se/sword-clash1.mp3";

// A 12 x 12 area-1 stage, open air over a two-row floor whose top is at y = 320.
constexpr float FLOOR_Y = 320.0f;
// His collision box reaches 22 below his centre, so at 297 its lower edge is at 319.
constexpr float STANDING_Y = FLOOR_Y - 23.0f;  // his box one pixel above the floor
// High enough that the airborne tests finish before he lands: ten frames of falling from rest
// cover about 16.5 pixels, and the floor is more than 200 below.
constexpr float IN_AIR_Y = 60.0f;

// Stand-alone shot record with the fields the shared catching routine works on. A shot that is
// used up shows in kind, which goes from 1 to 2 in the tests below.
struct FakeShot {
  bool active;
  int kind;
  float x, y;
  int timer;
};
// Kept outside the fixture because the catcher is handed only a box and must reach the shots by
// itself. Four slots are the limit for a case's shot list.
FakeShot fake_shots[4];

// Adapts the array search to the signature of the controller's hook: the box is given by its
// centre and half sizes, and the result tells whether a shot was caught in it.
bool catch_fake_shot(float cx, float cy, float half_width, float half_height) {
  return catch_flying_shot(fake_shots, 4, cx, cy, half_width, half_height);
}

class PlayerController : public NullPlatformTest {
 protected:
  // Puts the globals into a known state. The sound and picture files are written first, because
  // the load further down has to find them to get valid handles.
  void SetUp() override {
    NullPlatformTest::SetUp();
    std::filesystem::create_directories(path("data/se"));
    std::filesystem::create_directories(path("data/image"));
    for (const std::string& s :
         {JUMP_SOUND, AIR_JUMP_SOUND, PUNCH_SOUND, DAMAGE_SOUND, BLOCK_SOUND}) {
      write_file(s.c_str(), "sound");
    }
    write_file("data/image/char.bmp", "picture");
    init_input();

    // Clears the whole map, so that nothing from an earlier test remains beyond the twelve rows
    // filled below.
    std::memset(&stage_map, 0, sizeof stage_map);
    stage_map.width = 12;
    stage_map.height = 12;
    current_area = 1;
    for (int row = 0; row < 12; ++row) {
      // Tiles are 32 pixels, so the first solid row, 10, has its top at 10 * 32 = 320, which is
      // FLOOR_Y. The full-width blanks are real two-byte tiles, not padding.
      std::strcpy(stage_map.rows[row],
                  row < 10 ? "　　　　　　　　　　　　"_sj : "ＢＢＢＢＢＢＢＢＢＢＢＢ"_sj);
    }

    // Start from a fresh state, then load: loading resets motion and timers but leaves hit points
    // alone, so those are set afterwards along with position and stamina.
    player = PlayerState{};
    load_player_resources();
    player.x = 100.0f;
    player.y = STANDING_Y;
    player.facing = FACING_RIGHT;
    player.hp = player.hp_max = 300;
    player.stamina = player.stamina_max = 300;
    // The item count picks between punch and sword, and it outlives a test, so it is cleared here
    // and again in TearDown.
    item_count[SWORD_ITEM] = 0;
    player_attack_list.count = 0;
    enemy_attack_list.count = 0;
    std::memset(fake_shots, 0, sizeof fake_shots);
    // From here on the controller looks for shots in fake_shots rather than in the game's own.
    flying_shot_catcher = catch_fake_shot;
  }

  // Unhooks the catcher so that later tests in the same program do not search this array.
  void TearDown() override {
    flying_shot_catcher = nullptr;
    item_count[SWORD_ITEM] = 0;
    NullPlatformTest::TearDown();
  }

  // A tile is two bytes of Shift-JIS, so column 3 starts at byte 6. Exactly two bytes are copied,
  // without a terminator, to keep the rest of the row intact.
  static void set_tile(int col, int row, const char* sjis_tile) {
    std::memcpy(&stage_map.rows[row][2 * col], sjis_tile, 2);
  }

  // One frame of the scene's order as far as the hero is concerned.
  void frame(std::initializer_list<int> keys = {}, bool on_ladder = false) {
    // Keys named in successive calls count as held, so a test needs a frame without the key before
    // it can press it anew.
    hold_keys(keys);
    update_input();
    // Starts a new record, so sounds() afterwards returns this frame's sounds alone.
    platform::begin_frame_record();
    clear_obstacles(player_collision_set);
    player.on_ladder = 0;
    build_terrain_shapes(player_collision_set, player.x, player.y, player.vx, player.vy);
    // Set after the terrain is built, so the controller sees the flag whatever tiles surround him;
    // a test can climb without any ladder on the map.
    if (on_ladder) player.on_ladder = 1;
    update_player();
  }

  // Keeps the order of playing, which lets tests check that a shield clash comes before a hurt
  // sound in the same frame.
  static std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (int i = 0; i < platform::recorded_sound_count(); ++i) {
      out.push_back(platform::recorded_sound(i));
    }
    return out;
  }
};

// Gravity adds 0.3 in each frame, so an unchanged height and a zero vy show that the floor takes
// it all back instead of letting it build up.
TEST_F(PlayerController, StandsStillOnTheFloor) {
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_FLOAT_EQ(player.y, STANDING_Y);
  EXPECT_EQ(player.vx, 0.0f);
  EXPECT_EQ(player.vy, 0.0f);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
}

// The jump frame itself has no gravity in it: vy is exactly -4.5. Letting go sends jump_timer to
// 100, which ends the rise for good until he lands.
TEST_F(PlayerController, TappedJumpRisesOneFrameThenGravityTakesOver) {
  frame({KEY_Z});
  EXPECT_FLOAT_EQ(player.vy, -4.5f);
  EXPECT_FLOAT_EQ(player.y, STANDING_Y - 4.5f);
  EXPECT_EQ(player.jump_timer, 1);
  EXPECT_EQ(sounds(), std::vector<std::string>{JUMP_SOUND});
  float expected = -4.5f;
  for (int i = 0; i < 10; ++i) {
    frame();
    // Added in double and narrowed every frame, so that the expected value rounds the way the
    // controller's does.
    expected = static_cast<float>(expected + 0.3);
    EXPECT_FLOAT_EQ(player.vy, expected) << "frame " << i + 2;
    EXPECT_EQ(player.jump_timer, 100);
  }
}

TEST_F(PlayerController, HeldJumpKeepsRisingForFifteenFrames) {
  std::vector<float> vy;
  for (int i = 0; i < 17; ++i) {
    frame({KEY_Z});
    vy.push_back(player.vy);
  }
  for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(vy[i], -4.5f) << "frame " << i + 1;
  EXPECT_FLOAT_EQ(vy[15], static_cast<float>(-4.5f + 0.3));
  // Fifteen frames at 4.5 make 67.5, then 4.2 and 3.9 as gravity sets in: 75.6 up in all, from 297
  // to about 221.4.
  EXPECT_FLOAT_EQ(player.y, STANDING_Y - 15 * 4.5f - 4.2f - 3.9f);
  EXPECT_EQ(player.jump_timer, 100);
}

// The air jump is there once per flight, both after a ground jump and after walking off a
// ledge, and comes back only on landing.
TEST_F(PlayerController, OneAirJumpPerFlight) {
  for (const bool off_a_ledge : {false, true}) {
    SCOPED_TRACE(off_a_ledge ? "off a ledge" : "after a ground jump");
    // The second pass inherits the first one's state, so position, speed and both jump fields are
    // put back by hand.
    player.x = 100.0f;
    player.vx = player.vy = 0.0f;
    player.jump_timer = 0;
    player.air_jump_used = 0;
    if (off_a_ledge) {
      player.y = IN_AIR_Y;
      frame();
    } else {
      player.y = STANDING_Y;
      frame({KEY_Z});
    }
    // Frames without the key end the rise and make the next press a new one.
    for (int i = 0; i < 4; ++i) frame();

    frame({KEY_Z});
    EXPECT_FLOAT_EQ(player.vy, -6.5f);
    EXPECT_EQ(player.air_jump_used, 1);
    EXPECT_EQ(player.jump_timer, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{AIR_JUMP_SOUND});
    // A fresh press counts 1; moving it on to 2 keeps other code from taking the same press as
    // new.
    EXPECT_EQ(button_counter[DecideJump], 2) << "the air jump consumes its press";

    frame();
    frame({KEY_Z});
    // Two steps of gravity from -6.5 give about -5.9, so the second press in the same flight did
    // nothing.
    EXPECT_FLOAT_EQ(player.vy, static_cast<float>(static_cast<float>(-6.5f + 0.3) + 0.3));
    EXPECT_TRUE(sounds().empty());

    // The frame limit ends the loop even if he never lands; the assertion after it then reports
    // that.
    for (int i = 0; i < 200 && player.on_ground == 0; ++i) frame();
    ASSERT_EQ(player.on_ground, 1);
    EXPECT_EQ(player.air_jump_used, 0);
  }
}

TEST_F(PlayerController, WalkingBuildsSpeedByTheHoldOfTheButton) {
  // The gain depends on how long the button has been held: 0.1 for three frames, 0.25 for the next
  // four, then from 1.3 to the top speed of 2.0, where it stays.
  const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.55f, 0.8f, 1.05f, 1.3f, 2.0f, 2.0f};
  for (const int key : {KEY_RIGHT, KEY_LEFT}) {
    SCOPED_TRACE(key == KEY_RIGHT ? "right" : "left");
    const float sign = key == KEY_RIGHT ? 1.0f : -1.0f;
    player.x = 100.0f;
    player.y = IN_AIR_Y;  // no friction up here
    player.vx = player.vy = 0.0f;
    frame();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      frame({key});
      EXPECT_NEAR(player.vx, sign * expected[i], 1e-5) << "frame " << i + 1;
    }
    EXPECT_EQ(player.facing, key == KEY_RIGHT ? FACING_RIGHT : FACING_LEFT);
  }
}

// The two pushes are equal and opposite, so no speed results, but facing still has to settle on
// one side.
TEST_F(PlayerController, BothDirectionsHeldCancelAndFaceLeft) {
  player.y = IN_AIR_Y;
  frame({KEY_LEFT, KEY_RIGHT});
  EXPECT_NEAR(player.vx, 0.0f, 1e-6);
  EXPECT_EQ(player.facing, FACING_LEFT);
}

TEST_F(PlayerController, SpeedAboveTopIsKeptButNotBuiltOn) {
  player.y = IN_AIR_Y;
  player.vx = 5.0f;
  frame({KEY_RIGHT});
  EXPECT_FLOAT_EQ(player.vx, 5.0f);
}

TEST_F(PlayerController, GravityStopsAddingFromEightOnward) {
  const struct {
    float vy;
    float expected;
  } cases[] = {{7.9f, static_cast<float>(7.9f + 0.3)}, {8.0f, 8.0f}, {9.5f, 9.5f}};
  for (const auto& c : cases) {
    player.x = 100.0f;
    player.y = IN_AIR_Y;
    player.vx = 0.0f;
    player.vy = c.vy;
    frame();
    EXPECT_FLOAT_EQ(player.vy, c.expected) << "from " << c.vy;
  }
}

// On a floor the whole velocity loses 0.3 a frame until it is nearly spent, then stops dead;
// on a lone point (corner contacts only) he can still jump but nothing slows him.
TEST_F(PlayerController, FrictionActsOnSegmentsNotOnLonePoints) {
  player.vx = 2.0f;
  frame();
  // Gravity comes before friction, so the velocity is (2.0, 0.3) with length about 2.022. Taking
  // 0.3 off the length scales vx by 1.722 / 2.022, to about 1.703.
  const float s = static_cast<float>(std::sqrt(4.0 + 0.09));
  EXPECT_NEAR(player.vx, 2.0f / s * (s - 0.3f), 1e-5);
  EXPECT_EQ(player.on_ground, 1);
  // Gravity keeps feeding the vertical part until the floor takes it, so the slide fades
  // rather than ending after 2.0 / 0.3 frames; it does end, exactly at 0.
  float previous = player.vx;
  for (int frames = 1; player.vx != 0.0f && frames < 30; ++frames) {
    frame();
    EXPECT_LT(player.vx, previous);
    EXPECT_GE(player.y, STANDING_Y - 0.01f);
    EXPECT_LT(player.y, FLOOR_Y - 22.0f) << "never sinks into the floor";
    previous = player.vx;
  }
  EXPECT_EQ(player.vx, 0.0f) << "friction stops him outright";

  // A lone point under his middle: row 10 empty but for a point tile.
  std::strcpy(stage_map.rows[10], "　　　　　　　　　　　　"_sj);
  // The lower row goes as well, so the point is the only thing left that can hold him.
  std::strcpy(stage_map.rows[11], "　　　　　　　　　　　　"_sj);
  set_tile(3, 10, "Ｐ"_sj);
  player.x = 112.0f;
  player.y = 336.0f - 23.0f;  // the point is the tile's centre, (112, 336)
  player.vx = 0.5f;
  player.vy = 0.0f;
  frame();
  EXPECT_FLOAT_EQ(player.vx, 0.5f);
  // Only segments count as ground, so the flag stays 0 here even though he is held up and able to
  // jump.
  EXPECT_EQ(player.on_ground, 0);
  EXPECT_NEAR(player.y, 336.0f - 23.0f, 0.5f) << "the point holds him up";
  frame({KEY_Z});
  EXPECT_FLOAT_EQ(player.vy, -4.5f) << "he can jump off it";
}

// The keys set the velocity outright, 1.5 on each axis, so the starting 0.3 and 4.0 vanish. A
// diagonal is not shortened, opposite keys cancel, and a running attack is broken off.
TEST_F(PlayerController, LadderModeClimbsWithoutGravity) {
  const struct {
    std::initializer_list<int> keys;
    float vx, vy;
  } cases[] = {
      {{KEY_UP}, 0.0f, -1.5f},          {{KEY_DOWN}, 0.0f, 1.5f},
      {{KEY_LEFT}, -1.5f, 0.0f},        {{KEY_RIGHT, KEY_UP}, 1.5f, -1.5f},
      {{KEY_UP, KEY_DOWN}, 0.0f, 0.0f}, {{}, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    player.x = 100.0f;
    player.y = 200.0f;
    player.vx = 0.3f;
    player.vy = 4.0f;
    player.attack_timer = 14;
    frame(c.keys, true);
    EXPECT_EQ(player.mode, PLAYER_MODE_LADDER);
    EXPECT_FLOAT_EQ(player.vx, c.vx);
    EXPECT_FLOAT_EQ(player.vy, c.vy);
    EXPECT_FLOAT_EQ(player.x, 100.0f + c.vx);
    EXPECT_FLOAT_EQ(player.y, 200.0f + c.vy);
    EXPECT_EQ(player.attack_timer, 0);
    EXPECT_EQ(player.guarding, 0) << "Down on a ladder does not raise the shield";
  }
}

TEST_F(PlayerController, ClimbingAnimatesEveryFifthFrameOverASeventyFrameCycle) {
  player.y = 200.0f;
  std::vector<int> flips;
  for (int i = 1; i <= 76; ++i) {
    const int before = player.climb_frame;
    frame({KEY_UP}, true);
    if (player.climb_frame != before) flips.push_back(i);
    // Put back each time, since 76 frames at 1.5 would carry him 114 pixels up the stage.
    player.y = 200.0f;
  }
  EXPECT_EQ(flips, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75}));
  // The counter wraps at 70, so 76 frames leave 6. Both 70 and 75 are in the list, so the rhythm
  // runs on across the wrap.
  EXPECT_EQ(player.climb_counter, 6);

  const int counter = player.climb_counter;
  frame({}, true);
  EXPECT_EQ(player.climb_counter, counter) << "no animation while holding still";
}

// Stepping off does not clear the climbing speed; gravity is simply added to it, giving -1.2.
TEST_F(PlayerController, LeavingTheLadderKeepsItsVelocityForOneFrame) {
  player.y = 200.0f;
  frame({KEY_UP}, true);
  frame({KEY_UP}, false);
  EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
  EXPECT_FLOAT_EQ(player.vy, static_cast<float>(-1.5f + 0.3));
}

// Raising takes 4 and holding takes another 4 in the same frame, so the first frame costs 8. A
// charge he cannot pay leaves stamina at 0 and the shield down, as the start from 2 shows.
TEST_F(PlayerController, ShieldCostsEightToRaiseAndFourToHold) {
  const struct {
    int stamina;
    int after_first, guarding_first;
  } cases[] = {
      {300, 292, 1},
      {8, 0, 1},  // spend leaves 4, the running cost 0: still up this frame
      {4, 0, 0},  // raised and dropped in the same frame
      {2, 0, 0},  // not enough to raise
  };
  for (const auto& c : cases) {
    player.guarding = 0;
    player.stamina = c.stamina;
    frame({});
    player.stamina = c.stamina;  // the scene refills; these frames do not
    frame({KEY_DOWN});
    EXPECT_EQ(player.stamina, c.after_first) << "from " << c.stamina;
    EXPECT_EQ(player.guarding, c.guarding_first) << "from " << c.stamina;
  }
  player.stamina = 300;
  frame({});
  frame({KEY_DOWN});
  frame({KEY_DOWN});
  // 300 less 8 for the first frame and 4 for the second.
  EXPECT_EQ(player.stamina, 288);
  EXPECT_EQ(player.guarding, 1);
  frame({});
  EXPECT_EQ(player.guarding, 0);
  EXPECT_EQ(player.stamina, 288);
}

TEST_F(PlayerController, AttackAndShieldExcludeEachOther) {
  frame({KEY_DOWN});
  ASSERT_EQ(player.guarding, 1);
  frame({KEY_DOWN, KEY_X});
  EXPECT_EQ(player.guarding, 0) << "starting an attack lowers the shield";
  // The timer starts and steps within one frame, so it already reads 2 after the press.
  EXPECT_EQ(player.attack_timer, 2);
  const int stamina = player.stamina;
  frame({KEY_DOWN});
  EXPECT_EQ(player.guarding, 0) << "no shield while the attack runs";
  EXPECT_EQ(player.stamina, stamina);
}

// Damage goes with the side he faces, 8 to the right and 10 to the left, and not with the weapon.
// The sword doubles both half sizes and moves the box's centre from 9 to 19 pixels ahead.
TEST_F(PlayerController, AttackTimingAndBoxesPerDirectionAndWeapon) {
  const struct {
    bool sword;
    int facing;
    float dx, half_width, half_height;
    int damage;
  } cases[] = {
      {false, FACING_RIGHT, 9.0f, 15.0f, 10.0f, 8},
      {false, FACING_LEFT, -9.0f, 15.0f, 10.0f, 10},
      {true, FACING_RIGHT, 19.0f, 30.0f, 20.0f, 8},
      {true, FACING_LEFT, -19.0f, 30.0f, 20.0f, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sword ? "sword" : "punch") +
                 (c.facing == FACING_LEFT ? " left" : " right"));
    item_count[SWORD_ITEM] = c.sword ? 1 : 0;
    player.facing = c.facing;
    player.attack_timer = 0;
    frame();
    frame({KEY_X});
    EXPECT_EQ(player.attack_timer, 2);
    EXPECT_EQ(button_counter[CancelAttack], 2) << "the press is consumed";
    std::vector<int> box_frames, punch_sound_frames;
    // The press frame left the timer at 2, so counting from 3 makes i the timer value each frame
    // reaches; 31 is the frame in which it falls back to 0.
    for (int i = 3; i <= 31; ++i) {
      frame({KEY_X});  // holding or pressing again does not restart it
      // frame() never empties this list, so its being empty again at 31 is the controller's doing.
      if (player_attack_list.count > 0) box_frames.push_back(i);
      for (const std::string& s : sounds()) {
        if (s == PUNCH_SOUND) punch_sound_frames.push_back(i);
      }
      if (i == 12) {
        ASSERT_EQ(player_attack_list.count, 1);
        const AttackBox& box = player_attack_list.boxes[0];
        EXPECT_FLOAT_EQ(box.x, player.x + c.dx);
        EXPECT_FLOAT_EQ(box.y, player.y + 3.0f);
        EXPECT_EQ(box.half_width, c.half_width);
        EXPECT_EQ(box.half_height, c.half_height);
        EXPECT_EQ(box.damage, c.damage);
        EXPECT_EQ(box.stun, 30);
      }
    }
    // Frames 12 to 30 inclusive, with one box in each.
    ASSERT_EQ(box_frames.size(), 19u);
    EXPECT_EQ(box_frames.front(), 12);
    EXPECT_EQ(box_frames.back(), 30);
    EXPECT_EQ(punch_sound_frames, std::vector<int>{12});
    EXPECT_EQ(player.attack_timer, 0);
  }
}

// Enemy boxes against the body and the shield. Each case: the box (half size 5) placed at
// (dx, dy) from the hero standing still, his facing and shield, and what should follow.
TEST_F(PlayerController, EnemyBoxesAgainstBodyAndShield) {
  // Unguarded, a box of half width 5 hits at 14.9 but not at 15.0, so the body counts as 10 to the
  // side and touching is no hit. Likewise 27 below is 22 + 5, a mere touch. The timer takes the
  // box's own 45, and the controller does not run it down: 7 stays 7. Blocking pushes him back at
  // 5, but does not spare a body that the same box also reaches.
  const struct {
    const char* name;
    int facing, guarding, invulnerable;
    bool in_air;
    float dx, dy;
    int hp_after, timer_after;
    float vx_after;
    std::vector<std::string> sounds;
  } cases[] = {
      // clang-format off
      {"body hit",                 FACING_RIGHT, 0, 0, false, 14.9f, 0.0f, 290, 45, 0.0f, {DAMAGE_SOUND}},
      {"only touching",            FACING_RIGHT, 0, 0, false, 15.0f, 0.0f, 300, 0, 0.0f, {}},
      {"below his feet",           FACING_RIGHT, 0, 0, false, 0.0f, 27.0f, 300, 0, 0.0f, {}},
      {"shield stops it, recoil",  FACING_RIGHT, 1, 0, false, 20.0f, 0.0f, 300, 0, -5.0f, {BLOCK_SOUND}},
      {"recoil right facing left", FACING_LEFT,  1, 0, false, -20.0f, 0.0f, 300, 0, 5.0f, {BLOCK_SOUND}},
      {"no recoil in the air",     FACING_RIGHT, 1, 0, true, 20.0f, 0.0f, 300, 0, 0.0f, {BLOCK_SOUND}},
      {"behind the shield",        FACING_RIGHT, 1, 0, false, -14.9f, 0.0f, 290, 45, 0.0f, {DAMAGE_SOUND}},
      {"shielded body wider left", FACING_LEFT,  1, 0, false, 15.5f, 0.0f, 290, 45, 0.0f, {DAMAGE_SOUND}},
      {"both shield and body",     FACING_RIGHT, 1, 0, false, 12.0f, 0.0f, 290, 45, -5.0f, {BLOCK_SOUND, DAMAGE_SOUND}},
      {"invulnerable",             FACING_RIGHT, 0, 7, false, 0.0f, 0.0f, 300, 7, 0.0f, {}},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    enemy_attack_list.count = 0;
    player.x = 100.0f;
    player.y = c.in_air ? IN_AIR_Y : STANDING_Y;
    player.vx = player.vy = 0.0f;
    player.hp = 300;
    player.facing = c.facing;
    player.stamina = 300;
    player.invulnerable_timer = 0;
    // Settles him with no box present and Down released; the shield and protection are set only
    // after it, so this frame cannot undo them.
    frame({});
    player.guarding = c.guarding;
    player.invulnerable_timer = c.invulnerable;
    // The damage test comes after this frame's move: standing he stays put, in the air he
    // falls by vy + 0.3 first.
    const float x = player.x,
                y = c.in_air ? player.y + static_cast<float>(player.vy + 0.3) : player.y;
    // In the air the first frame brings him to 60.3 with vy 0.3, so the box is placed around 60.9,
    // where he will be when it is tested.
    push_attack_box(enemy_attack_list, x + c.dx, y + c.dy, 5.0f, 5.0f, 10, 45);
    // Down must stay held, or the controller would lower the shield before the box is tested.
    frame(c.guarding ? std::initializer_list<int>{KEY_DOWN} : std::initializer_list<int>{});
    EXPECT_EQ(player.hp, c.hp_after);
    EXPECT_EQ(player.invulnerable_timer, c.timer_after);
    EXPECT_FLOAT_EQ(player.vx, c.vx_after);
    EXPECT_EQ(sounds(), c.sounds);
  }
}

// The first box would take 200 to -50, so 0 shows the clamp. The timer of 60 rather than 30 shows
// that the second box did not count.
TEST_F(PlayerController, FirstOverlappingBoxDecidesAndHitPointsStopAtZero) {
  frame();
  push_attack_box(enemy_attack_list, player.x, player.y, 5.0f, 5.0f, 250, 60);
  push_attack_box(enemy_attack_list, player.x, player.y, 5.0f, 5.0f, 10, 30);
  player.hp = 200;
  frame();
  EXPECT_EQ(player.hp, 0);
  EXPECT_EQ(player.invulnerable_timer, 60);
}

// Shots: the shield uses one up with a clash; one that reaches the body costs 40 and leaves no
// invulnerability; an invulnerable hero neither is hurt nor uses shots up.
TEST_F(PlayerController, ShotsAgainstBodyAndShield) {
  // Body and shield each make their own search and use up at most one shot. Two shots on the body
  // therefore give kinds 2 and 1 and cost 40 once, while one on the shield and one on the body are
  // both spent.
  const struct {
    const char* name;
    int guarding, invulnerable;
    std::vector<float> shot_dx;
    int hp_after;
    std::vector<int> kinds_after;
    std::vector<std::string> sounds;
  } cases[] = {
      {"body", 0, 0, {0.0f}, 260, {2}, {DAMAGE_SOUND}},
      {"just outside the body", 0, 0, {15.0f}, 300, {1}, {}},
      {"one shot at a time", 0, 0, {0.0f, 3.0f}, 260, {2, 1}, {DAMAGE_SOUND}},
      {"shield", 1, 0, {17.0f}, 300, {2}, {BLOCK_SOUND}},
      {"shield and body", 1, 0, {17.0f, -10.0f}, 260, {2, 2}, {BLOCK_SOUND, DAMAGE_SOUND}},
      {"invulnerable", 0, 9, {0.0f}, 300, {1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(fake_shots, 0, sizeof fake_shots);
    player.x = 100.0f;
    player.y = STANDING_Y;
    player.hp = 300;
    player.stamina = 300;
    player.invulnerable_timer = 0;
    frame();
    player.guarding = c.guarding;
    player.invulnerable_timer = c.invulnerable;
    for (std::size_t i = 0; i < c.shot_dx.size(); ++i) {
      // 20 below his centre is still inside the body, which reaches 22 down; the cases differ only
      // in the sideways offset.
      fake_shots[i] = FakeShot{true, SHOT_SMALL, player.x + c.shot_dx[i], player.y + 20.0f, 7};
    }
    frame(c.guarding ? std::initializer_list<int>{KEY_DOWN} : std::initializer_list<int>{});
    EXPECT_EQ(player.hp, c.hp_after);
    EXPECT_EQ(player.invulnerable_timer, c.invulnerable);
    for (std::size_t i = 0; i < c.kinds_after.size(); ++i) {
      EXPECT_EQ(fake_shots[i].kind, c.kinds_after[i]) << "shot " << i;
    }
    EXPECT_EQ(sounds(), c.sounds);
  }
}

// He hangs in the air with speed left over, so an unchanged position shows that even gravity and
// existing motion stop, not just the keys.
TEST_F(PlayerController, DeadHeroNeitherMovesNorActs) {
  player.y = IN_AIR_Y;
  player.vx = 2.0f;
  player.vy = 3.0f;
  player.hp = 0;
  frame({KEY_Z, KEY_X, KEY_RIGHT});
  EXPECT_EQ(player.mode, PLAYER_MODE_DEAD);
  EXPECT_EQ(player.x, 100.0f);
  EXPECT_EQ(player.y, IN_AIR_Y);
  EXPECT_EQ(player.attack_timer, 0);
  EXPECT_TRUE(sounds().empty());
}

// The counter starts again at 1 on the frame it steps, so each walking frame shows for two.
TEST_F(PlayerController, WalkingAnimationCyclesOneToThree) {
  player.y = IN_AIR_Y;
  std::vector<int> walk_frames;
  for (int i = 0; i < 12; ++i) {
    frame({KEY_RIGHT});
    walk_frames.push_back(player.walk_frame);
  }
  // Frame 0 appears only at the start; after 3 the cycle returns to 1. It runs in the air too, as
  // the ground is not asked for.
  EXPECT_EQ(walk_frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 1, 1, 2, 2}));
  // Nothing slows him up here, so the speed is cleared by hand to let the animation see him
  // stopped.
  player.vx = 0.0f;
  frame();
  EXPECT_EQ(player.walk_frame, 0);
  EXPECT_EQ(player.walk_counter, 0);
}

TEST_F(PlayerController, ReloadingResourcesResetsMotionAndKeepsHandlesUsable) {
  player.vx = 3.0f;
  player.attack_timer = 9;
  player.guarding = 1;
  player.invulnerable_timer = 40;
  player.jump_timer = 100;
  // Far more reloads than the platform has picture slots for, if handles piled up.
  for (int i = 0; i < 300; ++i) load_player_resources();
  EXPECT_EQ(player.vx, 0.0f);
  EXPECT_EQ(player.attack_timer, 0);
  EXPECT_EQ(player.guarding, 0);
  EXPECT_EQ(player.invulnerable_timer, 0);
  EXPECT_EQ(player.jump_timer, 0);
  EXPECT_EQ(player.hp, 300) << "hit points belong to the game's set-up";
  for (int handle : player_cells) EXPECT_NE(handle, platform::INVALID_HANDLE);
  for (int handle : player_sounds) EXPECT_NE(handle, platform::INVALID_HANDLE);
  // Still four after 300 loads, so the collision outline is replaced rather than added to.
  EXPECT_EQ(player_collision_set.mover_vertex_count, 4);
  // Corner 2 is an offset from his centre, to the right and down; its 22 is what STANDING_Y relies
  // on.
  EXPECT_EQ(player_collision_set.mover_vertices[2].x, 12.0f);
  EXPECT_EQ(player_collision_set.mover_vertices[2].y, 22.0f);
}

}  // namespace
