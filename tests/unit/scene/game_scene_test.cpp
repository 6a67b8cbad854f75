/*
 * Tests the camera, the clamp that holds the hero inside the stage, the work game_scene_task does
 * in a frame, and the start of a new game. The code under test keeps its state in globals such as
 * stage_map, player, camera_x and event_flags, so the tests set those directly, run a step and
 * read them back. The camera and clamp tables call a single function; the fixture tests push tasks
 * and, as a rule, drive them with run_frame. A stage has to be built before the step, because its
 * size in tiles of 32 pixels sets the bounds that camera and clamp keep to.
 */
#include "scene/game_scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "frame/input.h"
#include "frame/key_config.h"
#include "frame/task_list.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "player/collision.h"
#include "player/player.h"
#include "scene/game_loop.h"
#include "scene/new_game.h"
#include "support/null_platform.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"
#include "world/tile_drawing.h"

namespace {

// A stage of the given size; with a floor, its rows from floor_row down are ground.
void make_stage(int width, int height, int floor_row = -1) {
  // Clears what an earlier stage left, in the rows beyond this size as well. The default floor_row
  // of -1 gives a stage without ground.
  std::memset(&stage_map, 0, sizeof stage_map);
  stage_map.width = width;
  stage_map.height = height;
  stage_map.links = StageLinks{NO_NEIGHBOUR, NO_NEIGHBOUR};
  current_area = 1;
  for (int row = 0; row < height; ++row) {
    const TileCode code = floor_row >= 0 && row >= floor_row ? TILE_GROUND : TILE_EMPTY;
    for (int col = 0; col < width; ++col) {
      // A tile takes two bytes of its row, high byte first, so column 3 lies in bytes 6 and 7.
      stage_map.rows[row][2 * col] = static_cast<char>(code >> 8);
      stage_map.rows[row][2 * col + 1] = static_cast<char>(code & 0xFF);
    }
  }
}

// Does nothing itself; pushed over the scene, it makes the scene run as a covered task.
void cover_task(int) {}

// The screen is 640 x 480. The camera moves only when the hero leaves the zone 250 to 390 pixels
// from its left edge and 200 to 280 from its top, and just far enough to put him on the zone's
// edge. The result loses its fraction and is held between 0 and the stage size less the screen:
// 1000.7 - 250 gives 750, while 2550 - 390 = 2160 is held at 1920. A side shorter than the screen
// is centred instead: 18 tiles give (576 - 640) / 2 = -32.
TEST(Camera, KeepsTheHeroInTheDeadZoneAndTheStageOnScreen) {
  struct CameraCase {
    const char* what;
    // In tiles; the positions below are in pixels.
    int width, height;
    float x, y;
    int camera_x, camera_y;  // before
    int want_x, want_y;
  };
  const CameraCase cases[] = {
      {"a new game's start", 80, 30, 100.0f, 778.0f, 0, 0, 0, 480},
      {"inside the dead zone", 80, 30, 1000.0f, 400.0f, 700, 200, 700, 200},
      {"on the zone's left and bottom edges", 80, 30, 1250.0f, 480.0f, 1000, 200, 1000, 200},
      {"on the zone's right and top edges", 80, 30, 1390.0f, 320.0f, 1000, 120, 1000, 120},
      {"left of the zone, truncated", 80, 30, 1000.7f, 400.0f, 800, 200, 750, 200},
      {"right of the zone, truncated", 80, 30, 1000.5f, 400.0f, 500, 200, 610, 200},
      {"above the zone", 80, 30, 1000.0f, 350.9f, 700, 200, 700, 150},
      {"below the zone", 80, 30, 1000.0f, 600.25f, 700, 200, 700, 320},
      {"at the far corner of a large stage", 80, 30, 2550.0f, 950.0f, 0, 0, 1920, 480},
      {"at the near corner", 80, 30, 20.0f, 30.0f, 500, 300, 0, 0},
      {"a save room scrolls 0..640 and 0..160", 40, 20, 1270.0f, 630.0f, 0, 0, 640, 160},
      {"a boss room never scrolls", 20, 15, 600.0f, 450.0f, 0, 0, 0, 0},
      {"a tall stage", 30, 70, 500.0f, 2100.0f, 0, 0, 110, 1760},
      {"a stage narrower and lower than the screen is centred", 18, 13, 500.0f, 400.0f, 0, 0, -32,
       -32},
      {"only the narrow side is centred", 19, 30, 300.0f, 700.0f, 0, 0, -16, 420},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.what);
    make_stage(c.width, c.height);
    player.x = c.x;
    player.y = c.y;
    camera_x = c.camera_x;
    camera_y = c.camera_y;
    update_camera();
    EXPECT_EQ(camera_x, c.want_x);
    EXPECT_EQ(camera_y, c.want_y);
  }
}

// A clamp stops only the speed across the side it puts the hero back at, so that pressed against
// a side of the world in mid-air he still falls.
TEST(WorldClamp, PutsTheHeroBackInsideAndStopsOnlyTheSpeedAcrossThatSide) {
  struct ClampCase {
    const char* what;
    float x, y;
    float want_x, want_y;
    bool stops_vx, stops_vy;
  };
  // An 80 x 30 stage: 2560 x 960 pixels.
  const ClampCase cases[] = {
      {"left of the world", -5.0f, 300.0f, 0.0f, 300.0f, true, false},
      {"right of the world", 2565.5f, 300.0f, 2560.0f, 300.0f, true, false},
      {"above the world", 100.0f, -0.5f, 100.0f, 0.0f, false, true},
      {"below the world", 100.0f, 965.0f, 100.0f, 960.0f, false, true},
      {"off a corner: both clamps", -5.0f, 970.0f, 0.0f, 960.0f, true, true},
      {"exactly on the far bounds", 2560.0f, 960.0f, 2560.0f, 960.0f, false, false},
      {"exactly on the near bounds", 0.0f, 0.0f, 0.0f, 0.0f, false, false},
  };
  make_stage(80, 30);
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.what);
    player.x = c.x;
    player.y = c.y;
    // Both speeds start away from 0, so a clamp that stops the wrong one, or stops one on an exact
    // bound, shows in the checks below.
    player.vx = -1.5f;
    player.vy = 2.0f;
    clamp_player_to_world();
    EXPECT_EQ(player.x, c.want_x);
    EXPECT_EQ(player.y, c.want_y);
    EXPECT_EQ(player.vx, c.stops_vx ? 0.0f : -1.5f);
    EXPECT_EQ(player.vy, c.stops_vy ? 0.0f : 2.0f);
  }
}

// The scene as the frame loop runs it, on a 30 x 20 stage in area 1 whose rows 15 to 19 are
// ground: the hero stands at (200, 458) with his feet on row 15's top edge.
class GameSceneFrames : public NullPlatformTest {
 protected:
  void SetUp() override {
    NullPlatformTest::SetUp();
    std::filesystem::create_directories(path("data/image"));
    std::filesystem::create_directories(path("data/bgm"));
    write_file("data/image/zimen.bmp", "sheet");
    write_file("data/image/char.bmp", "sheet");
    write_file(NORMAL_MUSIC, "tune");
    // The files above are in place before this call, which loads the player's resources and the
    // tile sheets.
    begin_scene();
  }

  // Puts the globals into one known state and leaves game_scene_task as the only task. Tests also
  // call it in mid-body, once per case, because the tasks, quit request or player state of one
  // case would otherwise reach the next.
  void begin_scene() {
    start_game();
    reset_tasks();
    // No window or queued request of an earlier game lies over this one.
    reset_message_queue();
    load_message_resources();
    close_choice_window();
    load_player_resources();
    load_tile_sheets();
    make_stage(30, 20, 15);
    player.x = 200.0f;
    // His box reaches 22 pixels below y: 458 + 22 = 480 = 15 * 32, so he neither falls nor is
    // pushed up in the first frame.
    player.y = 458.0f;
    player.vx = player.vy = 0.0f;
    player.hp = player.hp_max = 300;
    player.stamina = player.stamina_max = 300;
    player.mode = PLAYER_MODE_NORMAL;
    player.on_ladder = 0;
    camera_x = camera_y = 0;
    push_task(game_scene_task);
  }

  // Compares the whole task list from the bottom up. The count is checked first, so task_at is not
  // asked for an index past the end.
  static bool tasks_are(std::initializer_list<TaskCallback> want) {
    if (task_count() != static_cast<int>(want.size())) return false;
    int i = 0;
    for (TaskCallback t : want) {
      if (task_at(i++) != t) return false;
    }
    return true;
  }
};

TEST_F(GameSceneFrames, TheHeroStandsStillOnGroundBuiltAroundHimEachFrame) {
  run_frame();
  // The count after one frame is the measure for the later ones. It has to be above 0, or the
  // comparison would hold between two empty sets.
  const int segments = player_collision_set.segment_count;
  EXPECT_GT(segments, 0);
  for (int frame = 0; frame < 10; ++frame) run_frame();
  // Rebuilt from scratch every frame, never piled on the last frame's.
  EXPECT_EQ(player_collision_set.segment_count, segments);
  EXPECT_EQ(player.y, 458.0f);
  EXPECT_EQ(player.vy, 0.0f);
  EXPECT_EQ(player.on_ground, 1);
  EXPECT_EQ(camera_x, 0);
  // The dead zone alone would ask for 458 - 280 = 178, but a stage 640 pixels high lets the camera
  // down only to 640 - 480 = 160.
  EXPECT_EQ(camera_y, 160);
}

TEST_F(GameSceneFrames, StaminaComesBackTwoAFrameUpToItsMaximum) {
  struct StaminaCase {
    int stamina, stamina_max, want;
  };
  // The gain stops at the maximum, so 299 becomes 300 and not 301. A negative value is raised to 0
  // before the gain: -10 becomes 2, where adding first would give -8.
  const StaminaCase cases[] = {
      {100, 300, 102}, {299, 300, 300}, {300, 300, 300}, {-10, 300, 2}, {0, 1, 1},
  };
  for (const StaminaCase& c : cases) {
    SCOPED_TRACE(c.stamina);
    player.stamina = c.stamina;
    player.stamina_max = c.stamina_max;
    run_frame();
    EXPECT_EQ(player.stamina, c.want);
  }
}

TEST_F(GameSceneFrames, OnlyThisFramesLadderTouchKeepsTheHeroOnALadder) {
  // The stage holds only empty and ground tiles, so nothing sets the flag again during the frame
  // and the old value must not last.
  player.on_ladder = 1;
  run_frame();
  EXPECT_EQ(player.on_ladder, 0);
  EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
}

TEST_F(GameSceneFrames, HoldingSStopsTheHeroBeforeHeMoves) {
  player.vx = 2.0f;
  hold_keys({KEY_S});
  run_frame();
  EXPECT_EQ(player.x, 200.0f);
  EXPECT_EQ(player.vx, 0.0f);

  // Released, the same speed carries him on.
  hold_keys({});
  player.vx = 2.0f;
  run_frame();
  EXPECT_GT(player.x, 200.0f);
}

// A player who gives S or T to one of his buttons (moving with W, A, S, D) has that key do his
// button's work and nothing else: it neither stops the hero nor ends the game.
TEST_F(GameSceneFrames, ATestKeyGivenToAButtonIsThatButtonsAlone) {
  key_assignments[Shield] = {-1, 8, KEY_S, 0};
  key_assignments[Examine] = {-1, 8, KEY_T, 0};
  player.vx = 2.0f;
  hold_keys({KEY_S, KEY_T});
  run_frame();
  EXPECT_GT(player.x, 200.0f) << "S stopped the hero";
  EXPECT_TRUE(tasks_are({game_scene_task})) << "T left the game";
  hold_keys({});
  // Puts the global key assignments back, so that the two changed here do not outlive the test.
  set_default_key_config();
}

TEST_F(GameSceneFrames, EscQuitsOnlyOnTheFirstFrameOfItsPressAndNothingElseRuns) {
  struct EscCase {
    int counter;
    bool quits;
  };
  // The counter tells how many frames the key has been down: 0 is up, 1 is the first frame of a
  // press, and 2 or 60 is a key still held.
  const EscCase cases[] = {{0, false}, {1, true}, {2, false}, {60, false}};
  for (const EscCase& c : cases) {
    SCOPED_TRACE(c.counter);
    begin_scene();
    // In mid-air and already falling, he moves in a frame that runs, so his height tells whether
    // the scene stopped at Esc.
    player.y = 300.0f;
    player.vy = 1.0f;
    platform::reset_draw_record();
    key_counter[KEY_ESCAPE] = static_cast<std::uint8_t>(c.counter);
    // Called directly, so that the scene reads the counter written above, with no key reading of a
    // frame in between.
    game_scene_task(Top);
    EXPECT_EQ(quit_requested(), c.quits);
    if (c.quits) {
      EXPECT_EQ(player.y, 300.0f);
      EXPECT_EQ(platform::draw_record().pictures.total, 0);
      EXPECT_EQ(platform::draw_record().boxes.total, 0);
    } else {
      EXPECT_GT(player.y, 300.0f);
    }
  }
}

TEST_F(GameSceneFrames, ACoveredSceneIsFrozenButStillClampedFramedAndDrawn) {
  // With another task on top the hero's speeds stay as set but do not move him. The camera still
  // follows him: 400 - 280 = 120.
  push_task(cover_task);
  player.y = 400.0f;
  player.vx = 1.0f;
  player.vy = 3.0f;
  platform::reset_draw_record();
  run_frame();
  EXPECT_EQ(player.x, 200.0f);
  EXPECT_EQ(player.y, 400.0f);
  EXPECT_EQ(player.vy, 3.0f);
  EXPECT_EQ(camera_y, 120);
  EXPECT_GT(platform::draw_record().pictures.total, 0);

  // Put outside by hand, because a frozen hero does not get there himself; the clamp has to work
  // without any movement.
  player.x = -5.0f;
  run_frame();
  EXPECT_EQ(player.x, 0.0f);
  EXPECT_EQ(player.vx, 0.0f);
  EXPECT_EQ(player.vy, 3.0f) << "the side of the world stops only the speed across it";
}

// Pressed against the left side of a stage with no left neighbour, high above its ground, the
// hero falls as anywhere else: gravity adds 0.3 a frame to his falling speed.
TEST_F(GameSceneFrames, AHeroPressedAgainstASideOfTheWorldFalls) {
  player.x = 1.0f;
  player.y = 100.0f;
  for (int frame = 0; frame < 20; ++frame) {
    // The clamp sets vx to 0, so the push is renewed each frame. From x 1 the first frame would
    // take him to -1, and he is put back at 0.
    player.vx = -2.0f;
    run_frame();
    EXPECT_EQ(player.x, 0.0f);
  }
  EXPECT_NEAR(player.vy, 20 * 0.3f, 1e-3);
  // With gravity added before the move he falls 0.3 * (1 + 2 + ... + 20) = 63 pixels, just over
  // the 60 asked for. Added after the move, it would give 57 and fail. A clamp that also stopped
  // vy would leave him far short.
  EXPECT_GT(player.y, 100.0f + 60.0f);
}

TEST_F(GameSceneFrames, TheWorldIsDrawnBehindTheHeroAndTheBarsOverAll) {
  platform::reset_draw_record();
  run_frame();
  // Empty tiles are not drawn, and the columns run past the 20 that fill the screen (640 / 32), so
  // 22 * 5 = 110 ground tiles are expected.
  const auto& pictures = platform::draw_record().pictures;
  // The visible ground (rows 15..19 of columns 0..21) and then the hero, last.
  ASSERT_EQ(pictures.total, 22 * 5 + 1);
  // newest(0) is the last picture drawn, so it lies over newest(1), a ground tile. The test
  // accepts any of the hero's cells, so it does not depend on his animation frame.
  const int hero_cell = pictures.newest(0)->handle;
  bool hero_is_a_character_cell = false;
  for (int cell : player_cells) hero_is_a_character_cell |= cell == hero_cell;
  EXPECT_TRUE(hero_is_a_character_cell);
  EXPECT_EQ(pictures.newest(1)->handle, tile_sheet[6]);
  ASSERT_EQ(platform::draw_record().texts.total, 1);
  EXPECT_STREQ(platform::draw_record().texts.newest(0)->sjis, "300/300");
}

TEST_F(GameSceneFrames, HoldingTReturnsToTheTitleAlsoUnderAWindow) {
  for (bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "covered" : "top");
    begin_scene();
    if (covered) push_task(cover_task);
    // Music playing and a dead hero give the return to the title something to undo; without them
    // the last two checks would prove little.
    platform::play_music(NORMAL_MUSIC);
    player.mode = PLAYER_MODE_DEAD;
    hold_keys({KEY_T});
    run_frame();
    EXPECT_TRUE(tasks_are({title_task}));
    EXPECT_EQ(player.mode, PLAYER_MODE_NORMAL);
    EXPECT_EQ(platform::current_music(), nullptr);
    hold_keys({});
  }
}

// Shares the scene fixture, so each test starts from a running game whose state the new game or
// stage has to replace.
class NewGame : public GameSceneFrames {};

TEST_F(NewGame, StartsOnStageZeroStandingWithFullBarsAndTheStageTheme) {
  struct DifficultyCase {
    std::uint8_t easy;
    int hp;
  };
  for (const DifficultyCase c : {DifficultyCase{0, 300}, DifficultyCase{1, 1000}}) {
    SCOPED_TRACE(c.hp);
    begin_scene();
    // Drops the scene that begin_scene pushed, so that new_game_task goes onto an empty list.
    reset_tasks();
    // What a game played before leaves behind.
    event_flags[0] = event_flags[99] = 1;
    camera_x = 900;
    camera_y = 300;
    player.facing = FACING_LEFT;
    player.hp = 0;
    player.stamina = 3;
    player.invulnerable_timer = 40;
    player.on_ladder = 1;
    // ...and a game left with T in mid-jump and mid-punch.
    player.vx = 2.0f;
    player.vy = -4.5f;
    player.jump_timer = 5;
    player.attack_timer = 20;
    player.guarding = 1;
    // Set before the push, because the new game's hit points depend on it: 300 normally, 1000 in
    // easy mode.
    easy_mode = c.easy;

    // No frame has run when the checks below are made: the push itself does the reset and leaves
    // game_scene_task in new_game_task's place.
    push_task(new_game_task);
    EXPECT_TRUE(tasks_are({game_scene_task}));
    EXPECT_EQ(camera_x, 0);
    EXPECT_EQ(camera_y, 0);
    EXPECT_EQ(event_flags[0], 0);
    EXPECT_EQ(event_flags[99], 0);
    EXPECT_EQ(player.invulnerable_timer, 0);
    EXPECT_EQ(player.on_ladder, 0);
    EXPECT_EQ(player.vx, 0.0f);
    EXPECT_EQ(player.vy, 0.0f);
    EXPECT_EQ(player.jump_timer, 0);
    EXPECT_EQ(player.attack_timer, 0);
    EXPECT_EQ(player.guarding, 0);
    EXPECT_STREQ(platform::current_music(), NORMAL_MUSIC);
    const platform::Color sky = platform::draw_state().background;
    EXPECT_EQ(sky.r, 70);
    EXPECT_EQ(sky.g, 200);
    EXPECT_EQ(sky.b, 200);

    run_frame();
    EXPECT_EQ(current_stage, 0);
    EXPECT_EQ(current_area, 1);
    EXPECT_EQ(stage_map.width, 80);
    EXPECT_EQ(stage_map.height, 30);
    EXPECT_EQ(player.x, 100.0f);
    // 778 + 22 = 800 = 25 * 32, so his feet start on a tile's top edge and the first frame already
    // finds him on the ground.
    EXPECT_EQ(player.y, 778.0f);
    EXPECT_EQ(player.on_ground, 1);
    EXPECT_EQ(player.facing, FACING_RIGHT);
    EXPECT_EQ(player.hp, c.hp);
    EXPECT_EQ(player.hp_max, c.hp);
    EXPECT_EQ(player.stamina, 300);
    EXPECT_EQ(player.stamina_max, 300);
    EXPECT_EQ(camera_x, 0);
    EXPECT_EQ(camera_y, 480);
    EXPECT_TRUE(tasks_are({game_scene_task}));
  }
}

TEST_F(NewGame, EnteringAStageBuildsItAndPlacesTheHero) {
  // Replaces the 30-tile-wide stage of begin_scene. 266 + 22 = 288 = 9 * 32, so an entry point
  // that fits the stage's ground leaves his height unchanged in the next frame.
  enter_stage(4, 32.0f, 266.0f);
  EXPECT_EQ(current_stage, 4);
  EXPECT_EQ(stage_map.width, 40);
  EXPECT_EQ(player.x, 32.0f);
  EXPECT_EQ(player.y, 266.0f);
  run_frame();
  EXPECT_EQ(player.y, 266.0f);
  EXPECT_EQ(player.on_ground, 1);
}

}  // namespace
