/*
 * Tests run_tile_triggers, the pass that finds the special tiles under the hero's box and acts on
 * them: spikes, ladders, signs, save points, chests and doors. A test writes two-byte tile codes
 * into stage_map with lay_out, then pass_at places the hero, sets the Examine counter and runs the
 * pass. The outcome is read from globals: the talk window, the task list, the request queue,
 * event_flags and player. A trigger that uses the press raises the counter from 1 to 2, so a
 * counter still at 1 means that nothing took it. What a code does can depend on current_area,
 * which is why the tables pair the two.
 */
#include "scene/tile_triggers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "../dialogue/dialogue_fixture.h"
#include "dialogue/inventory.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "dialogue/save_file.h"
#include "frame/input.h"
#include "platform/backend.h"
#include "player/player.h"
#include "scene/stage_transitions.h"
#include "text/sjis.h"
#include "world/save_record.h"
#include "world/stage_map.h"

namespace {

// Each test lays out a small stage of its own and runs the pass on the hero standing in it;
// the stage the other suites left is put back after.
class TileTriggers : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    // Copied before lay_out overwrites the global map; TearDown copies it back. Calling SetUp
    // after lay_out without a TearDown between would save the test's own small stage instead.
    saved_map = std::make_unique<StageMap>(stage_map);
    saved_area = current_area;
    for (int& flag : event_flags) flag = 0;
    easy_mode = 0;
    boss_defeated = 0;
    player.invulnerable_timer = 0;
    player.on_ladder = 0;
    transition_counter = 0;
  }
  void TearDown() override {
    stage_map = *saved_map;
    current_area = saved_area;
    boss_defeated = 0;
    easy_mode = 0;
    DialogueTest::TearDown();
  }

  // Rows as Shift-JIS, top row first, all of one width.
  void lay_out(std::initializer_list<const char*> rows, int area) {
    // Starts from an empty map, so rows of the stage laid out before do not remain below the new
    // ones.
    stage_map = StageMap{};
    int row = 0;
    for (const char* text : rows) std::strcpy(stage_map.rows[row++], text);
    stage_map.height = row;
    // Each tile code is two bytes, whether one full-width character or two half-width ones, so a
    // first row of 8 bytes is 4 tiles wide.
    stage_map.width = static_cast<int>(std::strlen(*rows.begin()) / 2);
    current_area = area;
  }

  // The hero's box centred on tile (col, row), Examine pressed or not.
  void pass_at(float col, float row, bool examine) {
    // Fractions place him between tiles: column 1.5 gives x = 48 + 16 = 64, the border of columns
    // 1 and 2, where his 24-pixel-wide box touches both.
    player.x = col * TILE_SIZE + TILE_SIZE / 2;
    player.y = row * TILE_SIZE + TILE_SIZE / 2;
    // 1 stands for the first frame of a press, and it is set anew on each call, so a press used in
    // one pass does not weaken the next.
    button_counter[Examine] = examine ? 1 : 0;
    run_tile_triggers(player.x, player.y, 0.0f, 0.0f);
  }

  // A closed window reads as "(closed)", so its leftover text cannot pass for a message on show.
  static std::string talk_text() {
    return talk_window.open ? utf8(talk_window.typing.text) : std::string("(closed)");
  }

  std::unique_ptr<StageMap> saved_map;
  int saved_area = 0;
};

TEST_F(TileTriggers, TwoSpikesInOneFrameCostOneHitAndThenTheHeroIsSafe) {
  lay_out({"　　　　"_sj, "　針針　"_sj, "　　　　"_sj}, 2);
  write_file("data/se/tackle1.mp3", "sound");
  load_player_resources();
  platform::begin_frame_record();
  // A hit costs 100, so hp of 100 after the pass would mean that both spikes had counted. The
  // first hit starts the invulnerable time, which shuts out the second within the same pass.
  player.hp = 300;
  // Centred between the two spike tiles: he touches both.
  pass_at(1.5f, 1.0f, false);
  EXPECT_EQ(player.hp, 200);
  EXPECT_EQ(player.invulnerable_timer, 300);
  EXPECT_EQ(sounds_played("data/se/tackle1.mp3"), 1);

  // The last frame of the timer still protects him.
  player.invulnerable_timer = 1;
  pass_at(1.5f, 1.0f, false);
  EXPECT_EQ(player.hp, 200);

  // Never below 0.
  player.invulnerable_timer = 0;
  // 60 - 100 would be -40; hit points stop at 0.
  player.hp = 60;
  pass_at(1.0f, 1.0f, false);
  EXPECT_EQ(player.hp, 0);
}

TEST_F(TileTriggers, TheHeroTouchesATileOnlyWhenTheBoxesOverlap) {
  lay_out({"　　　　"_sj, "　梯　　"_sj, "　　　　"_sj}, 1);
  struct Case {
    float x, y;
    bool on_ladder;
  };
  // The ladder spans x 32..64 and y 32..64; his box is 24 x 44 around (x, y).
  const Case cases[] = {
      {48.0f, 48.0f, true},  {20.0f, 48.0f, false}, {20.5f, 48.0f, true},
      {76.0f, 48.0f, false}, {75.5f, 48.0f, true},  {48.0f, 10.0f, false},
      {48.0f, 10.5f, true},  {48.0f, 86.0f, false}, {48.0f, 85.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    // Cleared for each case, so that a touch in the case before cannot pass for one in this case.
    // Boxes that only share an edge do not touch: 20 + 12 = 32 misses the ladder, 20.5 + 12 = 32.5
    // meets it.
    player.on_ladder = 0;
    run_tile_triggers(c.x, c.y, 0.0f, 0.0f);
    EXPECT_EQ(player.on_ladder, c.on_ladder ? 1 : 0);
  }
}

TEST_F(TileTriggers, SignsSayTheirAreasTextsOnAPressOnly) {
  struct Case {
    const char* sign;
    int area;
    std::uint8_t easy;
    const char* text;
  };
  // Easy mode changes the spike sign's text in area 2 but not in area 1, which is why both appear
  // here with easy set to 1. A null text marks a sign the area does not have.
  const Case cases[] = {
      {"ｶ1"_sj, 1, 0, "はじめまして、看板です。;↑キーで読めます。BE"},
      {"ｶ2"_sj, 1, 1, "針は触れたら大ダメージです。注意！BE"},
      {"ｶ7"_sj, 1, 0, "ジャンプボタンを長押しすると高くジャンプできます。BE"},
      {"ｶ1"_sj, 3, 0, "はじめまして、看板です。↑キーかボタンＢで読めます。BE"},
      {"ｶ2"_sj, 2, 0, "針は触れたら即死です。注意！BE"},
      {"ｶ2"_sj, 2, 1, "針に落ちるとダメージを受けます。注意！BE"},
      {"ｶ5"_sj, 3, 0, "↓キーかボタンＣで敵の弾を防ぐ盾を構えます。BE"},
      // Areas 2 and 3 know only five signs.
      {"ｶ6"_sj, 2, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.sign) + " in area " + std::to_string(c.area));
    // Each case runs on a fixture of its own, so no window, task or flag of the case before is
    // left when the pass runs.
    SetUp();
    char row[16];
    std::snprintf(row, sizeof row, "%s%s%s", "　"_sj, c.sign, "　"_sj);
    lay_out({row}, c.area);
    easy_mode = c.easy;
    // First without the press: standing at a sign must not open its window.
    pass_at(1.0f, 0.0f, false);
    EXPECT_FALSE(talk_window.open);
    pass_at(1.0f, 0.0f, true);
    if (c.text == nullptr) {
      EXPECT_FALSE(talk_window.open);
      // An unknown sign leaves the press unused, free for another trigger.
      EXPECT_EQ(button_counter[Examine], 1);
    } else {
      EXPECT_EQ(talk_text(), c.text);
      EXPECT_EQ(talk_window.y, 360);
      EXPECT_EQ(button_counter[Examine], 2);
      EXPECT_TRUE(tasks_are({scene_task, talk_task}));
    }
    TearDown();
  }
  // The loop ended with a TearDown and the framework runs one more after the body, so the fixture
  // is set up again first. The other tables here end the same way.
  SetUp();
}

// A sign in the lower column is scanned before a save point in the next one: one press, one
// trigger.
TEST_F(TileTriggers, OnePressActsOnlyOnTheFirstTileScanned) {
  // Four tiles: blank, sign, save point, blank. At column 1.5 he touches the middle two, and his
  // unhealed 100 hit points show that the save point did not act.
  lay_out({"　ｶ4Ｓ　"_sj}, 1);
  player.hp = 100;
  pass_at(1.5f, 0.0f, true);
  EXPECT_EQ(talk_text(), "Ｘキーで攻撃ができます。BE");
  EXPECT_EQ(player.hp, 100);
  EXPECT_FALSE(std::filesystem::exists(path("save/save.dat")));
  EXPECT_EQ(queued_requests(), 0);
}

TEST_F(TileTriggers, ASavePointSavesHealsAndSaysWhetherItSaved) {
  lay_out({"　Ｓ　"_sj}, 1);
  current_stage = 4;
  player.hp = 50;
  player.hp_max = 300;
  event_flags[3] = 1;
  pass_at(1.0f, 0.0f, true);
  EXPECT_EQ(player.hp, 300);
  EXPECT_EQ(talk_text(), "ＨＰが全快した！BCここまでのデータをセーブしました。BE");
  EXPECT_EQ(sounds_played("data/se/nyu2.mp3"), 1);
  const std::string saved = read_file("save/save.dat");
  ASSERT_EQ(saved.size(), 484u);
  // The record's first byte is the stage number set above.
  EXPECT_EQ(saved[0], 4);

  // The save cannot be written (a folder stands where its temporary file goes): he is healed
  // all the same, told so, and the save he had is untouched.
  std::filesystem::create_directory(path("save/save.dat.tmp"));
  talk_window.open = false;
  reset_tasks();
  player.hp = 20;
  // Changed since the first save, so a save that did get written would differ from the bytes kept
  // in saved.
  event_flags[3] = 0;
  pass_at(1.0f, 0.0f, true);
  EXPECT_EQ(player.hp, 300);
  EXPECT_EQ(talk_text(), "ＨＰが全快した！BCセーブできませんでした。BE");
  EXPECT_EQ(read_file("save/save.dat"), saved);

  // No save folder, and none can be made.
  block_save_folder();
  talk_window.open = false;
  player.hp = 20;
  pass_at(1.0f, 0.0f, true);
  EXPECT_EQ(player.hp, 300);
  EXPECT_EQ(talk_text(), "ＨＰが全快した！BCセーブできませんでした。BE");
}

TEST_F(TileTriggers, AChestGivesItsItemOnceAndWaitsWhileTheInventoryIsFull) {
  lay_out({"　01　"_sj}, 1);
  // The limit is on different kinds, so one of each of MAX_HELD_KINDS items fills the inventory.
  for (ItemId id = 8; id < 8 + MAX_HELD_KINDS; ++id) add_item(id);
  pass_at(1.0f, 0.0f, true);
  EXPECT_EQ(talk_text(), "アイテムがいっぱいで大トロは拾えません。アイテムを整理してください。BE");
  // The flag stays 0 while the item cannot be taken; set here, it would empty the chest for good.
  EXPECT_EQ(event_flags[3], 0);
  EXPECT_EQ(item_count[ITEM_OTORO], 0);

  // Room made, the same chest gives its item.
  remove_item(8);
  talk_window.open = false;
  reset_tasks();
  pass_at(1.0f, 0.0f, true);
  EXPECT_EQ(talk_text(), "大トロを拾った！BE");
  EXPECT_EQ(event_flags[3], 1);
  EXPECT_EQ(item_count[ITEM_OTORO], 1);
  EXPECT_EQ(sounds_played("data/se/decision8.mp3"), 1);

  // Taken, it gives nothing more and leaves the press to others.
  talk_window.open = false;
  pass_at(1.0f, 0.0f, true);
  EXPECT_FALSE(talk_window.open);
  EXPECT_EQ(item_count[ITEM_OTORO], 1);
  EXPECT_EQ(button_counter[Examine], 1);
}

TEST_F(TileTriggers, EachChestReadsItsOwnFlagAndItemInItsArea) {
  struct Case {
    const char* code;
    int area, flag;
    ItemId item;
  };
  // Two chests can hold the same item, as flags 0 and 2 do, so only the flag tells which one was
  // opened. The same code also changes with the area: ﾀ1 uses flag 5 in area 2 and flag 8 in area
  // 3.
  const Case cases[] = {
      {"宝"_sj, 1, 0, ITEM_KARAAGE}, {"00"_sj, 1, 2, ITEM_KARAAGE},
      {"02"_sj, 1, 4, ITEM_OTORO},   {"ﾀ1"_sj, 2, 5, ITEM_GYOZA},
      {"ﾀ1"_sj, 3, 8, ITEM_NIKUMAN}, {"ﾀ3"_sj, 2, 7, ITEM_HAMBURG},
      {"ﾀ4"_sj, 2, 10, ITEM_PIZZA},  {"ﾀ4"_sj, 3, 11, ITEM_TAKOYAKI},
      {"ﾀ5"_sj, 2, 14, ITEM_OTORO},  {"ﾀ5"_sj, 3, 12, ITEM_HAMBURG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.code) + " in area " + std::to_string(c.area));
    SetUp();
    lay_out({c.code}, c.area);
    pass_at(0.0f, 0.0f, true);
    EXPECT_EQ(event_flags[c.flag], 1);
    EXPECT_EQ(item_count[c.item], 1);
    TearDown();
  }
  SetUp();
}

TEST_F(TileTriggers, DoorsLeadWhereTheirAreaSaysAndTheExitOnlyOnceTheBossIsBeaten) {
  struct Case {
    const char* code;
    int area;
    bool boss_defeated;
    int stage, entry_x, entry_y;  // stage -1: the door does nothing
  };
  // The entry points put his feet, 22 pixels below y, on a tile's edge: 394 + 22 = 416 = 13 * 32,
  // and 266 + 22 = 288 = 9 * 32.
  const Case cases[] = {
      {"ﾄ2"_sj, 1, false, 5, 140, 394},  {"ﾄ2"_sj, 2, false, 12, 140, 394},
      {"ﾄ2"_sj, 3, false, 19, 140, 394}, {"ﾄ3"_sj, 1, false, -1, 0, 0},
      {"ﾄ3"_sj, 1, true, 6, 140, 266},   {"ﾄ3"_sj, 2, true, 13, 140, 266},
      {"ﾄ3"_sj, 3, true, 20, 140, 266},  {"ﾄ1"_sj, 1, false, 14, 44, 618},
      {"ﾄ1"_sj, 3, false, 4, 44, 266},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.code) + " in area " + std::to_string(c.area));
    SetUp();
    // The joined row is a temporary that lasts until the end of this statement; lay_out copies its
    // bytes into stage_map before that.
    lay_out({"　　　　"_sj, "　　　　"_sj, (std::string("　　"_sj) + c.code + "　"_sj).c_str()},
            c.area);
    boss_defeated = c.boss_defeated ? 1 : 0;
    // Emptied, so that the target of an earlier door cannot satisfy the checks.
    door_request = {};
    pass_at(2.0f, 2.0f, true);
    if (c.stage < 0) {
      EXPECT_TRUE(tasks_are({scene_task}));
      EXPECT_EQ(button_counter[Examine], 1);
    } else {
      EXPECT_EQ(door_request.target_stage, c.stage);
      // The centre of the door's tile: 2 * 32 + 16 = 80.
      EXPECT_EQ(door_request.door_x, 80);
      EXPECT_EQ(door_request.door_y, 80);
      EXPECT_EQ(door_request.entry_x, c.entry_x);
      EXPECT_EQ(door_request.entry_y, c.entry_y);
      // Only the second task is checked, because ﾄ1 in area 1 puts a talk window on top as a
      // third.
      EXPECT_EQ(task_at(1), door_task);
    }
    TearDown();
  }
  SetUp();
}

TEST_F(TileTriggers, TheWarpDoorSaysWhereItGoes) {
  lay_out({"ﾄ1"_sj}, 1);
  pass_at(0.0f, 0.0f, true);
  // The window is pushed after the door's task and so lies over it.
  EXPECT_TRUE(tasks_are({scene_task, door_task, talk_task}));
  EXPECT_EQ(talk_text(), "ステージ１４へ飛びますBE");
}

TEST_F(TileTriggers, TheEndOfGameChestEndsTheGameOnce) {
  for (const int area : {1, 2}) {
    SCOPED_TRACE(area);
    SetUp();
    // The same code is the treasure in area 3, so only areas 1 and 2 are tried here.
    lay_out({"ﾀ2"_sj}, area);
    player.hp = player.hp_max = 1000;  // easy mode's hit points go too
    pass_at(0.0f, 0.0f, true);
    EXPECT_EQ(talk_text(), "ゲームはこれでおしまいです。Bタイトルに戻ります。BE");
    EXPECT_EQ(event_flags[1], 1);
    EXPECT_EQ(player.hp, 0);
    TearDown();
  }
  SetUp();
}

TEST_F(TileTriggers, TheTreasureIsTakenOnceAndItsEndingQueued) {
  lay_out({"ﾀ2"_sj}, 3);
  pass_at(0.0f, 0.0f, true);
  EXPECT_EQ(event_flags[1], 1);
  EXPECT_EQ(queued_requests(), 1);
  // pass_at presses afresh, yet the flag set by the first pass keeps the chest from queuing its
  // ending again or using the press.
  pass_at(0.0f, 0.0f, true);
  EXPECT_EQ(queued_requests(), 1);
  EXPECT_EQ(button_counter[Examine], 1);
}

}  // namespace
