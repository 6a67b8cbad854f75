/*
 * Checks how enemies spawn from map codes, move, turn, strike, fire, take damage and are drawn. A
 * test lays out a small Shift-JIS map, which refills the shared enemies table, then steps the game
 * with frame() and reads back that table, the shots and enemy_attack_list. Tests write straight
 * into enemies, player and the camera between frames to set up an exact case, so the map has to be
 * laid out first. Many expected values are frame numbers or pixel edges, and they shift if the
 * order of steps inside a frame changes.
 */
#include "actors/enemies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "actors/shots.h"
#include "player/attack_boxes.h"
#include "player/player.h"
#include "unit/actors/actors_fixture.h"
#include "world/stage_map.h"
#include "world/tile_drawing.h"

namespace {

using Enemies = ActorsTest;

// Open air over a floor whose top is at y = 64: an enemy on foot spawned on row 1 stands on it.
constexpr float FLOOR_TOP = 64.0f;
constexpr float STANDING_Y = FLOOR_TOP - 33.0f;  // its box one pixel above the floor

// Every map cell is two bytes, so a half-width code such as B3 fills one column. Slots follow
// columns left to right and rows top down within a column: column 0 yields the walker, the flyer
// and then BS from row 3, before column 1 is read. The ** cell spawns nothing, which is why the
// count is 10.
TEST_F(Enemies, TheScanFillsSlotsColumnByColumnAtEachKindsSpawnPoint) {
  lay_out({
      "ハ　ｷ2　弾　"_sj,
      "Ａキ　イ　B3"_sj,
      "　　ア　ボ　"_sj,
      "BS　**　　　"_sj,
  });
  // Positions are the cell's corner plus an offset for the kind. The walker in column 0 sits at x
  // = 0 + 16, y = 0, the turret in column 4 at 128 + 16 and 0 + 16, and the boss in column 5, row
  // 1 at 160 + 32 and 32 + 32.
  struct Want {
    int kind;
    float x, y;
    int hp;
  };
  const Want want[] = {
      {ENEMY_WALKER, 16, 0, 10},          {ENEMY_FLYER, 16, 32, 10},
      {ENEMY_BOSS_2, 32, 128, 150},       {ENEMY_STALKER, 48, 32, 10},
      {ENEMY_PATROLLER, 80, 0, 10},       {ENEMY_GUNNER, 80, 64, 10},
      {ENEMY_TRIPLE_GUNNER, 112, 32, 10}, {ENEMY_TURRET, 144, 16, -1},
      {ENEMY_BOSS_1, 160, 96, 100},       {ENEMY_BOSS_3, 192, 64, 200},
  };
  ASSERT_EQ(active_enemies(), 10);
  for (int slot = 0; slot < 10; ++slot) {
    SCOPED_TRACE(slot);
    const Enemy& e = enemies[slot];
    EXPECT_EQ(e.kind, want[slot].kind);
    EXPECT_EQ(e.x, want[slot].x);
    EXPECT_EQ(e.y, want[slot].y);
    // A want of -1 means the hit points are not compared; the turret is the one row that uses it.
    if (want[slot].hp >= 0) {
      EXPECT_EQ(e.hp, want[slot].hp);
    }
    EXPECT_EQ(e.vx, 0.0f);
    EXPECT_EQ(e.timer, 0);
    EXPECT_EQ(e.facing, 0);
  }
}

TEST_F(Enemies, AFullTableDropsTheRestAndAScanStartsAfresh) {
  // 60 walkers in one row: the first 50 columns get a slot, the others nothing.
  std::string row;
  for (int i = 0; i < 60; ++i) row += "ハ"_sj;
  lay_out({row.c_str()});
  EXPECT_EQ(active_enemies(), ENEMY_CAPACITY);
  EXPECT_EQ(enemies[ENEMY_CAPACITY - 1].x, 32.0f * 49 + 16);
  // Spoils two slots, one switched off and one nearly dead, so the second scan has to rebuild both
  // rather than just fill gaps.
  enemies[3].active = false;
  enemies[7].hp = 1;
  scan_enemies();
  EXPECT_EQ(active_enemies(), ENEMY_CAPACITY);
  EXPECT_EQ(enemies[7].hp, 10);
  EXPECT_EQ(enemies[3].x, 32.0f * 3 + 16);

  // A map without enemy codes must also empty the slots that the full map filled.
  lay_out({"　　　　"_sj, "．．．．"_sj});
  EXPECT_EQ(active_enemies(), 0);
  frame();
  EXPECT_EQ(enemy_attack_list.count, 0);
}

TEST_F(Enemies, SetUpsClearTheBossFlagAndNeverPileUpHandles) {
  lay_out({"ハ　"_sj});
  // Raised beforehand, so that the zero expected below can only come from the set-up calls.
  boss_defeated = 1;
  // Far more set-ups than the platform has picture slots for, if handles piled up.
  for (int i = 0; i < 200; ++i) {
    init_enemies();
    init_shots();
  }
  EXPECT_EQ(boss_defeated, 0);
  EXPECT_EQ(active_enemies(), 0);
  for (int handle : enemy_cells) EXPECT_NE(handle, platform::INVALID_HANDLE);
  for (int handle : flyer_cells) EXPECT_NE(handle, platform::INVALID_HANDLE);
  for (int handle : debris_cells) EXPECT_NE(handle, platform::INVALID_HANDLE);
  EXPECT_NE(explosion_sound, platform::INVALID_HANDLE);
}

// The limits are exclusive on all four sides: an enemy acts while -50 < dx < 690 and -50 < dy <
// 530, measured from the camera.
TEST_F(Enemies, OnlyThoseNearTheScreenAct) {
  struct Case {
    float dx, dy;  // from the camera
    bool live;
  };
  const Case cases[] = {
      {-50.0f, 100.0f, false}, {-49.0f, 100.0f, true},  {-49.9f, 100.0f, true},
      {689.0f, 100.0f, true},  {690.0f, 100.0f, false}, {689.9f, 100.0f, true},
      {100.0f, -50.0f, false}, {100.0f, -49.0f, true},  {100.0f, 529.0f, true},
      {100.0f, 530.0f, false},
  };
  camera_x = 1000;
  camera_y = 320;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    EXPECT_EQ(in_live_area(1000.0f + c.dx, 320.0f + c.dy), c.live);
  }

  // A frozen enemy keeps still, timers included; the turret fires wherever it is.
  lay_out({"キ　　　　弾"_sj, "．．．．．．"_sj});
  // The stalker stands at x = 16, so a camera at 66 puts it at exactly -50, just outside. Moving
  // the camera to 65 below gives -49, and its timer starts to count.
  camera_x = 16 + 50;
  camera_y = 0;
  frame();
  EXPECT_EQ(enemies[0].timer, 0);
  EXPECT_EQ(enemies[0].y, 0.0f);
  // Nothing has been fired yet because the turret's first volley comes on its second frame.
  EXPECT_EQ(count_shots(SHOT_SMALL) + count_shots(SHOT_SMALL_HIT), 0);
  frame();
  EXPECT_EQ(enemies[1].timer, 2);
  camera_x = 16 + 49;
  frame();
  EXPECT_EQ(enemies[0].timer, 1);
}

TEST_F(Enemies, TheWalkerThrustsForEightFramesOfEveryEighty) {
  // The walker starts in column 14, at x = 464, and covers 160 * 0.5 = 80 pixels to the left, so
  // it stays over the floor for the whole run.
  lay_out({"　　　　　　　　　　　　　　　　"_sj, "　　　　　　　　　　　　　　ハ　"_sj,
           "．．．．．．．．．．．．．．．．"_sj});
  std::set<int> thrusts;
  for (int k = 1; k <= 160; ++k) {
    frame();
    ASSERT_LE(enemy_attack_list.count, 1);
    if (enemy_attack_list.count == 1) {
      thrusts.insert(k);
      const AttackBox& box = enemy_attack_list.boxes[0];
      EXPECT_EQ(box.x, enemies[0].x - 10.0f);
      EXPECT_EQ(box.y, enemies[0].y);
      EXPECT_EQ(box.half_width, 5.0f);
      EXPECT_EQ(box.half_height, 10.0f);
      EXPECT_EQ(box.damage, 60);
      EXPECT_EQ(box.stun, 100);
    }
    EXPECT_EQ(enemies[0].vx, -0.5f);
  }
  std::set<int> want;
  // The opening run lasts seven frames and stands apart from the rhythm; the eight-frame runs that
  // follow start 80 frames apart, at 72 and 152.
  for (int k = 1; k <= 7; ++k) want.insert(k);
  for (int k = 72; k <= 79; ++k) want.insert(k);
  for (int k = 152; k <= 159; ++k) want.insert(k);
  EXPECT_EQ(thrusts, want);
  EXPECT_NEAR(enemies[0].y, STANDING_Y, 1.0f);
}

TEST_F(Enemies, TheStalkerTurnsTheFrameTheHeroCrossesItsX) {
  lay_out({"　　　　　　　　　"_sj, "　　　　キ　　　　"_sj, "．．．．．．．．．"_sj});
  player.y = STANDING_Y;
  player.x = enemies[0].x + 30.0f;
  for (int i = 0; i < 20; ++i) frame();
  // Facing 1 is right and 0 is left, matching the sign of vx.
  EXPECT_EQ(enemies[0].facing, 1);
  EXPECT_EQ(enemies[0].vx, 0.5f);
  // Level with it counts as on its right.
  player.x = enemies[0].x;
  frame();
  EXPECT_EQ(enemies[0].facing, 1);
  player.x = enemies[0].x - 0.25f;
  frame();
  EXPECT_EQ(enemies[0].facing, 0);
  EXPECT_EQ(enemies[0].vx, -0.5f);
  // It strikes toward the side it faces, while its frame is 0.
  player.x = enemies[0].x - 50.0f;
  // The timer goes up by one before the drawing frame is chosen, and the frame flips on multiples
  // of eight. Starting from 7 gives 8 and flips 1 to 0, which strikes; 15 gives 16 and flips to 1,
  // which does not; 23 gives 24 and strikes again.
  enemies[0].frame = 1;
  enemies[0].timer = 7;
  frame();
  ASSERT_EQ(enemy_attack_list.count, 1);
  EXPECT_EQ(enemy_attack_list.boxes[0].x, enemies[0].x - 10.0f);
  player.x = enemies[0].x + 50.0f;
  // Spends one frame on turning to the right, so the later strike is measured on the new side.
  frame();
  enemies[0].timer = 15;
  frame();
  ASSERT_EQ(enemy_attack_list.count, 0) << "frame 1: no strike";
  enemies[0].timer = 23;
  frame();
  ASSERT_EQ(enemy_attack_list.count, 1);
  EXPECT_EQ(enemy_attack_list.boxes[0].x, enemies[0].x + 10.0f);
}

// A wall ahead turns the patroller as soon as a probe one pixel ahead and five up touches it.
TEST_F(Enemies, ThePatrollerTurnsAtAWallAtOnce) {
  struct Case {
    float gap;  // from its box to the wall on its right
    bool turns;
  };
  // The results fit a half-pixel step added to the one-pixel probe: a gap of 1.49 shrinks to 0.99
  // and touches, while 1.6 shrinks to 1.1 and does not.
  const Case cases[] = {{1.0f, true}, {1.49f, true}, {1.6f, false}, {8.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    lay_out({"　　　　　　　．"_sj, "　　　　ｷ2　　．"_sj, "．．．．．．．．"_sj});
    Enemy& e = enemies[0];
    e.facing = 1;
    // Far below the 50 frames a ledge turn needs, which shows that a wall turn does not wait for
    // the pause.
    e.aux_timer = 10;
    e.x = 224.0f - 12.0f - c.gap;
    e.y = STANDING_Y;
    frame();
    EXPECT_EQ(e.facing, c.turns ? 0 : 1);
    EXPECT_EQ(e.aux_timer, 11) << "only a ledge resets the pause";
    EXPECT_LT(e.x + 12.0f, 224.0f) << "never inside the wall";
  }
}

// At a ledge it turns only once more than 50 frames have passed since its last ledge turn, and
// stands still for that frame; before that it walks on over the edge.
TEST_F(Enemies, ThePatrollerTurnsAtALedgeOnlyAfterFiftyFrames) {
  struct Case {
    int aux_timer;  // before the frame
    bool turns;
  };
  // The timer is raised before it is compared: 49 becomes 50, which is not more than 50, while 50
  // becomes 51 and turns.
  const Case cases[] = {{49, false}, {50, true}, {400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aux_timer);
    lay_out({"　　　　　　　　"_sj, "　　　　ｷ2　　　"_sj, "　　．．．．．．"_sj});
    Enemy& e = enemies[0];
    e.facing = 0;
    e.aux_timer = c.aux_timer;
    const float x = 64.0f - 11.75f;  // its box a quarter pixel over the floor's edge
    e.x = x;
    e.y = STANDING_Y;
    // A nonzero fall speed, so that the turn can be seen to clear it.
    e.vy = 0.31f;
    frame();
    if (c.turns) {
      EXPECT_EQ(e.facing, 1);
      EXPECT_EQ(e.aux_timer, 0);
      EXPECT_EQ(e.x, x);
      EXPECT_EQ(e.vy, 0.0f);
    } else {
      EXPECT_EQ(e.facing, 0);
      EXPECT_EQ(e.aux_timer, c.aux_timer + 1);
      EXPECT_FLOAT_EQ(e.x, x - 0.5f);
    }
  }
}

TEST_F(Enemies, GunnersFaceTheHeroAndFireAimedBulletsOnTheirCycle) {
  struct Case {
    const char* row;
    int frames;
    std::set<int> shots_at;  // frames, counting from 1
  };
  // The first kind fires one bullet every 200 frames. The second fires three, 40 frames apart, and
  // begins its next burst 400 frames after the last one began.
  const Case cases[] = {
      {"　　　ア　　　　"_sj, 420, {2, 202, 402}},
      {"　　　イ　　　　"_sj, 800, {2, 42, 82, 402, 442, 482}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    lay_out({"　　　　　　　　"_sj, c.row, "．．．．．．．．"_sj});
    player.x = 40.0f;
    player.y = 0.0f;
    std::set<int> fired;
    for (int k = 1; k <= c.frames; ++k) {
      const int before = count_shots(SHOT_SMALL);
      frame();
      if (count_shots(SHOT_SMALL) > before) {
        fired.insert(k);
        // The newest bullet went out within six degrees of the hero's direction.
        const float aim = angle_to_player(enemies[0].x, enemies[0].y);
        float angle = 0.0f;
        for (const Shot& s : shots) {
          // A bullet is already updated once in the frame that fires it, so a timer of 1 picks out
          // the new one.
          if (s.active && s.kind == SHOT_SMALL && s.timer == 1) angle = s.angle;
        }
        EXPECT_LE(std::fabs(angle - aim), 6.5f);
      }
      for (Shot& s : shots) s.active = s.active && s.timer < 2;  // keep the count readable
    }
    EXPECT_EQ(fired, c.shots_at);
    EXPECT_EQ(enemies[0].facing, 0);
    EXPECT_NEAR(enemies[0].y, STANDING_Y, 0.7f) << "fallen onto the floor and standing";
    EXPECT_EQ(enemy_attack_list.count, 0) << "gunners do not strike";
  }
}

TEST_F(Enemies, TheTurretFiresAFanOfFiveEvery170Frames) {
  lay_out({"　　　　　　　　"_sj, "　　　弾　　　　"_sj, "　　　　　　　　"_sj});
  player.x = 112.0f;
  player.y = 400.0f;  // straight below: 90 degrees
  std::set<int> volleys;
  for (int k = 1; k <= 345; ++k) {
    const int before = count_shots(SHOT_SMALL);
    frame();
    const int made = count_shots(SHOT_SMALL) - before;
    if (made != 0) {
      volleys.insert(k);
      EXPECT_EQ(made, 5);
    }
    if (k == 2) {
      // The first slot holds the middle bullet, aimed at 90 degrees give or take six. The other
      // four are offset from it by whole degrees, so every angle stays a whole number.
      const int a = static_cast<int>(shots[0].angle);
      EXPECT_GE(a, 84);
      EXPECT_LE(a, 96);
      const float want[] = {0, 50, 100, -50, -100};
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shots[i].angle, static_cast<float>(a) + want[i]);
        EXPECT_EQ(shots[i].angle, std::trunc(shots[i].angle));
      }
    }
    // Emptying the table each frame makes a volley start again at slot 0 and keeps old bullets
    // from blurring the count.
    for (Shot& s : shots) s.active = false;
  }
  EXPECT_EQ(volleys, (std::set<int>{2, 172, 342}));
  EXPECT_EQ(enemies[0].timer, 345) << "never wraps";
}

TEST_F(Enemies, TheFlyerBobsThroughTerrainDriftingUpAndShoots) {
  lay_out({"　　　　"_sj, "　Ａ　　"_sj, "．．．．"_sj, "．．．．"_sj});
  Enemy& e = enemies[0];
  e.y = 80.0f;  // inside the ground: it flies through terrain
  const float start = e.y;
  int shots_made = 0;
  for (int cycle = 1; cycle <= 5; ++cycle) {
    for (int k = 0; k < 80; ++k) {
      // Both kinds are counted because a bullet fired inside the ground may have turned into a hit
      // before the frame ends.
      const int before = count_shots(SHOT_SMALL) + count_shots(SHOT_SMALL_HIT);
      frame();
      shots_made += count_shots(SHOT_SMALL) + count_shots(SHOT_SMALL_HIT) - before;
      for (Shot& s : shots) s.active = false;
    }
    // The bob does not cancel out fully: each 80-frame cycle leaves the flyer 1.2 pixels higher, 6
    // pixels after five.
    EXPECT_NEAR(e.y, start - 1.2f * cycle, 0.01f);
    EXPECT_EQ(e.x, 48.0f);
  }
  EXPECT_EQ(shots_made, 2) << "one bullet every 200 frames, the first at once";
  EXPECT_EQ(enemy_attack_list.count, 0);
}

TEST_F(Enemies, BlowsHurtEveryFrameOfOverlapAndKillWithAnExplosion) {
  struct Case {
    const char* row;
    float reach;  // hurt box half width
  };
  const Case cases[] = {
      {"　ハ　"_sj, 20}, {"　キ　"_sj, 20}, {"　ｷ2　"_sj, 20},
      {"　ア　"_sj, 16}, {"　イ　"_sj, 16}, {"　Ａ　"_sj, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    lay_out({c.row, "．．．"_sj});
    player.x = 48.0f;
    Enemy& e = enemies[0];
    // Boxes around where it stands at the start of the frame; it moves less than a pixel first.
    const auto strike = [&](bool reaching) {
      // Cleared by hand so that only this call's boxes can strike.
      player_attack_list.count = 0;
      if (reaching) {
        // Reaches one pixel into the hurt box from the left. Only its 4 points count, taking 10 to
        // 6 to 2 and then below zero; adding the 9 would kill on the first blow.
        blow(e.x - c.reach, e.y, 1.0f, 1.0f, 4);
        blow(e.x, e.y, 10.0f, 10.0f, 9);  // the first overlapping box counts, alone
      } else {
        // Its near edge lies one pixel beyond the hurt box, more than the enemy moves in the
        // frame.
        blow(e.x + c.reach + 2.0f, e.y, 1.0f, 1.0f, 4);
      }
      frame();
    };
    strike(false);
    EXPECT_EQ(e.hp, 10);
    strike(true);
    EXPECT_EQ(e.hp, 6);
    strike(true);
    EXPECT_EQ(e.hp, 2);
    EXPECT_TRUE(sounds().empty());
    strike(true);
    EXPECT_FALSE(e.active);
    EXPECT_EQ(sounds(), std::vector<std::string>{EXPLOSION_SOUND});
    EXPECT_EQ(count_shots(SHOT_DEBRIS), 5) << "the explosion burst in the same frame";
    EXPECT_EQ(count_shots(SHOT_EXPLOSION), 0);
  }

  lay_out({"　弾　"_sj, "．．．"_sj});
  blow(enemies[0].x, enemies[0].y, 30.0f, 30.0f, 100);
  frame();
  EXPECT_TRUE(enemies[0].active) << "the turret cannot be hurt";
}

TEST_F(Enemies, EachKindIsDrawnFromItsCellFacingItsWay) {
  struct Case {
    const char* row;
    int frame, facing;
    const int* sheet;
    int cell;
    int left, top;  // for an enemy spawned at column 1, row 1, with the camera at (10, 20)
    bool mirrored;
  };
  // The rows show which kinds use frame and facing. The walker and the turret are never mirrored,
  // the stalker and patroller use cell 3 plus the frame, and both gunners show cell 6 at either
  // frame.
  const Case cases[] = {
      {"ハ"_sj, 2, 1, enemy_cells, 2, 48 - 16 - 10, 32 - 32 - 20, false},
      {"キ"_sj, 1, 0, enemy_cells, 4, 22, -20, false},
      {"キ"_sj, 0, 1, enemy_cells, 3, 22, -20, true},
      {"ｷ2"_sj, 1, 1, enemy_cells, 4, 22, -20, true},
      {"ア"_sj, 1, 0, enemy_cells, 6, 22, -20, false},
      {"イ"_sj, 0, 1, enemy_cells, 6, 22, -20, true},
      {"弾"_sj, 0, 1, tile_sheet, 11, 22, 48 - 16 - 20, false},
      {"Ａ"_sj, 1, 1, flyer_cells, 1, 48 - 32 - 10, -32 - 20 + 32, true},
  };
  // The turret is drawn from the tile sheet, so its handles must be loaded before the comparison.
  load_tile_sheets();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    std::string row = std::string("　"_sj) + c.row + "　"_sj;
    lay_out({"　　　"_sj, row.c_str()});
    enemies[0].frame = c.frame;
    enemies[0].facing = c.facing;
    camera_x = 10;
    camera_y = 20;
    platform::reset_draw_record();
    draw_enemies();
    const auto& pictures = platform::draw_record().pictures;
    ASSERT_EQ(pictures.total, 1);
    const platform::DrawnPicture& p = *pictures.newest(0);
    EXPECT_EQ(p.handle, c.sheet[c.cell]);
    EXPECT_EQ(p.x, c.left);
    EXPECT_EQ(p.y, c.top);
    EXPECT_EQ(p.kind == platform::PictureKind::Mirrored, c.mirrored);
    EXPECT_TRUE(p.transparent);
  }
}

}  // namespace
