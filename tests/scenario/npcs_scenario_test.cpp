// The characters and their trades played through the runner: the hero walks up, presses Up,
// and every window of the conversation is read with Z.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/enemies.h"
#include "actors/npcs.h"
#include "dialogue/inventory.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "frame/input.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/closing_scenes.h"
#include "scene/game_scene.h"
#include "scene/trades.h"
#include "scene/treasure_ending.h"
#include "support/sim_fixture.h"
#include "support/sim_steps.h"
#include "text/language.h"
#include "text/sjis.h"
#include "world/save_record.h"

namespace {

// A run ends wherever its test stops, windows open or not; the next run starts without them.
class NpcsPlay : public SimTest {
 protected:
  void TearDown() override {
    talk_window.open = false;
    close_choice_window();
    SimTest::TearDown();
  }
};

const std::string TRIO = MORVIK_SOURCE_DIR "/tests/maps/npcs_trio.txt";

// Stage 0 with the hero standing left of the elder, his talk box just in reach.
SimOptions beside_elder(SimStart start = SimStart::NewGameNormal) {
  SimOptions options;
  options.start = start;
  options.stage = 0;
  options.at_x = 190.0f;
  options.at_y = 778.0f;
  return options;
}

// The small map of the girl (column 3), the gentleman (column 8) and a walker (column 12), the
// hero at x.
SimOptions on_trio(float x) {
  SimOptions options;
  options.start = SimStart::NewGameNormal;
  options.maps.push_back({0, TRIO});
  options.stage = 0;
  options.at_x = x;
  options.at_y = 362.0f;
  return options;
}

// Up once, a second for the walk and the question, then Z every 40 frames: enough to read a
// whole trade, the fanfare included.
constexpr int TRADE_FRAMES = 1000;
std::string talk_script(int answer_down = 0) {
  std::string s = "1 UP\n60\n";
  if (answer_down != 0) s += "1 DOWN\n5\n";
  for (int i = 0; i < 24; ++i) s += "1 Z\n39\n";
  return s;
}

std::string utf8_of(const char* sjis) {
  char out[1024];
  sjis_to_utf8(sjis, out, sizeof out);
  return out;
}

// The texts the talk window showed, in order, each as its lines joined once it is done typing
// (waiting, stopped or closing), with the face shown beside it.
struct Seen {
  std::string text;
  int face;
  bool operator==(const Seen&) const = default;
};

void record(std::vector<Seen>& seen) {
  const TalkWindow& w = talk_window;
  if (!w.open || !(w.typing.wait || w.typing.stop || w.typing.end)) return;
  if (w.typing.lines[0][0] == '\0') return;  // an empty box
  std::string text;
  for (const auto& line : w.typing.lines) {
    if (line[0] == '\0') continue;
    if (!text.empty()) text += "/";
    text += utf8_of(line);
  }
  const Seen s{text, w.face};
  if (seen.empty() || !(seen.back() == s)) seen.push_back(s);
}

std::vector<Seen> play(Steps& run, int frames) {
  std::vector<Seen> seen;
  for (int i = 0; i < frames; ++i) {
    run.step();
    record(seen);
  }
  return seen;
}

TEST_F(NpcsPlay, TheElderIsWalkedUpToAndAsks) {
  Steps run(beside_elder(), "1 UP\n60\n", root_);
  ASSERT_EQ(npcs[0].active, 1);
  EXPECT_EQ(npcs[0].kind, NPC_ELDER);
  EXPECT_EQ(npcs[0].x, 208.0f);
  EXPECT_EQ(npcs[0].y, 768.0f);
  const std::vector<Seen> seen = play(run, 61);
  EXPECT_EQ(player.x, 176.0f);
  EXPECT_EQ(player.y, 778.0f);
  EXPECT_EQ(player.facing, FACING_RIGHT);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (Seen{"唐揚げが食べたいのう・・・", 0}));
  EXPECT_TRUE(choice_window.open);
  EXPECT_EQ(utf8_of(choice_window.typing.lines[0]), "あげる");
  EXPECT_EQ(utf8_of(choice_window.typing.lines[1]), "あげない");
}

TEST_F(NpcsPlay, AnEasyGameHasNoCharacters) {
  Steps run(beside_elder(SimStart::NewGameEasy), "1 UP\n60\n", root_);
  run.steps(61);
  for (const Npc& n : npcs) EXPECT_EQ(n.active, 0);
  EXPECT_FALSE(talk_window.open);
  EXPECT_EQ(queued_requests(), 0);
}

TEST_F(NpcsPlay, TheElderTradesOnceForTheKaraage) {
  struct Case {
    const char* name;
    bool carried;
    int choice;  // 0 gives, 1 keeps
    std::vector<Seen> texts;
  };
  const std::vector<Case> cases = {
      {"given",
       true,
       0,
       {{"唐揚げが食べたいのう・・・", 0},
        {"唐揚げを渡した！", -1},
        {"ムシャムシャ・・・/やはりおいしいのう・・・", 0},
        {"ごちそうさん。お礼にこれをあげよう", 0},
        {"ピザを手に入れた！", -1}}},
      {"not carried",
       false,
       0,
       {{"唐揚げが食べたいのう・・・", 0}, {"唐揚げを持っていません", -1}}},
      {"refused", true, 1, {{"唐揚げが食べたいのう・・・", 0}, {"ケチじゃのう・・・", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steps run(beside_elder(), talk_script(c.choice), root_);
    run.step();  // the new game's first frame: the inventory is ready
    if (c.carried) add_item(ITEM_KARAAGE);
    const std::vector<Seen> seen = play(run, TRADE_FRAMES);
    EXPECT_EQ(seen, c.texts);
    const bool traded = c.carried && c.choice == 0;
    EXPECT_EQ(event_flags[6], traded ? 1 : 0);
    EXPECT_EQ(item_count[ITEM_PIZZA], traded ? 1 : 0);
    EXPECT_EQ(item_count[ITEM_KARAAGE], c.carried && !traded ? 1 : 0);
    EXPECT_FALSE(talk_window.open);
    EXPECT_TRUE(only_task(game_scene_task));
  }
}

// The same trade in English: the same windows, faces and stops, the reward announced with its
// fanfare and closed with Z.
TEST_F(NpcsPlay, InEnglishTheElderTradesTheSameWay) {
  SimOptions options = beside_elder();
  options.language = Language::En;
  Steps run(options, talk_script(), root_);
  run.step();
  add_item(ITEM_KARAAGE);
  const std::vector<Seen> seen = play(run, TRADE_FRAMES);
  EXPECT_EQ(seen, (std::vector<Seen>{{"Ahh... I do fancy some/fried chicken...", 0},
                                     {"You hand over the fried chicken.", -1},
                                     {"Munch, munch.../Ahh, delicious as ever...", 0},
                                     {"That hit the spot. Here, take/this for your trouble.", 0},
                                     {"You got a pizza!", -1}}));
  EXPECT_EQ(item_count[ITEM_PIZZA], 1);
  EXPECT_FALSE(talk_window.open);
  EXPECT_TRUE(only_task(game_scene_task));
}

TEST_F(NpcsPlay, TheRewardWaitsForTheFanfareThenForZ) {
  Steps run(beside_elder(), talk_script(), root_);
  run.step();
  add_item(ITEM_KARAAGE);
  ASSERT_TRUE(run.until([] { return talk_window.face == -1 && talk_window.typing.stop; }, 400));
  EXPECT_EQ(utf8_of(talk_window.typing.lines[0]), "ピザを手に入れた！");
  // The fanfare starts in the frame after the reward window opens.
  EXPECT_TRUE(platform::sound_file_playing());
  ASSERT_TRUE(run.until([] { return !talk_window.typing.stop; }, 600));
  EXPECT_FALSE(platform::sound_file_playing());
  run.step();
  EXPECT_TRUE(talk_window.typing.wait);
  ASSERT_TRUE(run.until([] { return !talk_window.open; }, 300));
  EXPECT_EQ(queued_requests(), 0);
}

TEST_F(NpcsPlay, AfterTheTradeTheElderOnlyThanks) {
  Steps run(beside_elder(), "1\n1 UP\n60\n1 Z\n40\n", root_);
  run.step();
  event_flags[6] = 1;
  const std::vector<Seen> seen = play(run, 102);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (Seen{"唐揚げはおいしいのう・・・", 0}));
  EXPECT_FALSE(choice_window.open);
  EXPECT_FALSE(talk_window.open);
  EXPECT_TRUE(only_task(game_scene_task));
}

// A hero box that only touches the talk box does not talk; a press with requests waiting is
// used up and queues nothing.
TEST_F(NpcsPlay, TheTalkTestIsStrictAndNeverStacks) {
  struct Case {
    const char* name;
    float x;
    bool busy;
    bool talks;
  };
  const Case cases[] = {
      {"edge to edge on the left", 180.0f, false, false},
      {"a hair inside", 180.5f, false, true},
      {"edge to edge on the right", 236.0f, false, false},
      {"inside, queue busy", 200.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions options = beside_elder();
    options.at_x = c.x;
    Steps run(options, "1\n1 UP\n", root_);
    run.step();
    player.x = c.x;
    player.vx = 0.0f;
    if (c.busy) queue_call([](int) { return false; }, 0);
    run.step();
    // The press is used up by a character in reach, talking or not.
    EXPECT_EQ(button_counter[Examine], c.talks || c.busy ? 2 : 1);
    // approach_npc still walking, the wish and the question behind it.
    EXPECT_EQ(queued_requests(), c.busy ? 1 : (c.talks ? 3 : 0));
  }
}

TEST_F(NpcsPlay, TheGirlGivesThreeGyozaUpToTen) {
  struct Case {
    const char* name;
    int gyoza_before;
    int gyoza_after;
  };
  const Case cases[] = {{"none carried", 0, 3}, {"eight carried", 8, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steps run(on_trio(100.0f), talk_script(), root_);
    run.step();
    add_item(ITEM_TAKOYAKI);
    for (int i = 0; i < c.gyoza_before; ++i) add_item(ITEM_GYOZA);
    const std::vector<Seen> seen = play(run, TRADE_FRAMES);
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[0], (Seen{"タコ焼きが食べたいよー！", 1}));
    EXPECT_EQ(seen[1], (Seen{"タコ焼きを渡した！", -1}));
    EXPECT_EQ(seen[4], (Seen{"餃子を３つ手に入れた！", -1}));
    EXPECT_EQ(item_count[ITEM_GYOZA], c.gyoza_after);
    EXPECT_EQ(item_count[ITEM_TAKOYAKI], 0);
    EXPECT_EQ(event_flags[9], 1);
  }
}

// Ten kinds held: the reward can be carried only when the food given was the last of its kind.
TEST_F(NpcsPlay, AFullInventoryKeepsTheFoodUntilThereIsRoom) {
  struct Case {
    const char* name;
    int karaage;
    bool traded;
  };
  const Case cases[] = {{"two karaage", 2, false}, {"the last karaage", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Steps run(beside_elder(), talk_script(), root_);
    run.step();
    for (int i = 0; i < c.karaage; ++i) add_item(ITEM_KARAAGE);
    // Nine more kinds, none of them the pizza.
    for (ItemId id : {1, 2, 3, 4, 6, 8, 9, 10, 11}) add_item(id);
    ASSERT_EQ(held_kinds, MAX_HELD_KINDS);
    const std::vector<Seen> seen = play(run, TRADE_FRAMES);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(event_flags[6], c.traded ? 1 : 0);
    EXPECT_EQ(item_count[ITEM_PIZZA], c.traded ? 1 : 0);
    EXPECT_EQ(item_count[ITEM_KARAAGE], c.traded ? 0 : c.karaage);
    if (!c.traded) {
      EXPECT_EQ(seen.size(), 2u);
      EXPECT_EQ(seen[1].text, "アイテムがいっぱいで受け取れません。アイ/テムを整理してください。");
    }
    EXPECT_TRUE(only_task(game_scene_task));
  }
}

// The gentleman's reward is the sword, which the hero's attack reads from the inventory: its
// longer stroke reaches an enemy beyond the punch.
TEST_F(NpcsPlay, TheGentlemansSwordArmsTheHero) {
  Steps run(on_trio(250.0f), talk_script() + "1 X\n50\n", root_);
  run.step();
  add_item(ITEM_OTORO);
  EXPECT_FALSE(player_has_sword());
  play(run, TRADE_FRAMES);
  EXPECT_EQ(event_flags[13], 1);
  EXPECT_EQ(item_count[ITEM_SWORD], 1);
  EXPECT_TRUE(player_has_sword());
  ASSERT_TRUE(only_task(game_scene_task));
  ASSERT_EQ(player.facing, FACING_RIGHT);
  spawn_enemy(player.x + 60.0f, player.y, ENEMY_GUNNER);
  ASSERT_TRUE(enemies[0].active);
  enemies[0].hp = 1;
  run.steps(50);
  EXPECT_FALSE(enemies[0].active && enemies[0].hp > 0);
}

// Without the fanfare the reward window still reaches its "S", is released, and closes on Z.
TEST_F(NpcsPlay, AMissingFanfareDoesNotFreezeTheGame) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(root_) / "data";
  const fs::path built = fs::read_symlink(data);
  fs::remove(data);
  fs::create_directory(data);
  for (const char* dir : {"image", "bgm", "font"})
    fs::create_directory_symlink(built / dir, data / dir);
  fs::create_directory(data / "se");
  for (const auto& file : fs::directory_iterator(built / "se")) {
    if (file.path().filename() == "muci_fan_07.mp3") continue;
    fs::create_symlink(file.path(), data / "se" / file.path().filename());
  }
  Steps run(beside_elder(), talk_script(), root_);
  run.step();
  add_item(ITEM_KARAAGE);
  const std::vector<Seen> seen = play(run, TRADE_FRAMES);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[4].text, "ピザを手に入れた！");
  EXPECT_FALSE(talk_window.open);
  EXPECT_EQ(queued_requests(), 0);
  EXPECT_TRUE(only_task(game_scene_task));
  EXPECT_EQ(item_count[ITEM_PIZZA], 1);
}

using TreasureEnding = NpcsPlay;

// The sound was started in the last frame.
bool sound_started(const char* path) {
  for (int i = 0; i < platform::recorded_sound_count(); ++i) {
    const char* s = platform::recorded_sound(i);
    if (s != nullptr && std::strcmp(s, path) == 0) return true;
  }
  return false;
}

// Up on the treasure of the last stage: the chime, the two closing texts, then game clear for its
// frames and the title; in English the same way, the second text in two lines around its pause.
TEST_F(TreasureEnding, TheTreasureEndsTheGameThroughGameClear) {
  struct Case {
    Language language;
    const char* found;
    const char* the_end;
  };
  const Case cases[] = {
      {Language::Ja, "一生遊んで暮らせる財宝を手に入れた！",
       "ゲームはこれでおしまいです。タイトルに戻/ります。"},
      {Language::En, "You found enough treasure to/play away the rest of your days!",
       "And that's the end of the game!/Returning to the title..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(language_code(c.language));
    SimOptions options;
    options.start = SimStart::NewGameNormal;
    options.stage = 20;
    options.at_x = 592.0f;
    options.at_y = 266.0f;
    options.frames = 1000;
    options.language = c.language;
    std::string script = "1 UP\n40\n";
    for (int i = 0; i < 6; ++i) script += "1 Z\n39\n";
    Steps run(options, script, root_);
    run.step();
    EXPECT_EQ(event_flags[1], 1);
    EXPECT_TRUE(sound_started(TREASURE_SOUND));
    std::vector<Seen> seen;
    for (int i = 0; i < 400 && top_task() != game_clear_task; ++i) {
      run.step();
      record(seen);
    }
    ASSERT_EQ(top_task(), game_clear_task);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front().text, c.found);
    EXPECT_EQ(seen.back().text, c.the_end);
    EXPECT_STREQ(platform::current_music(), GAME_CLEAR_MUSIC);
    // Pushed after the frame's task walk, it counts from the next frame.
    for (int frame = 1; frame < GAME_CLEAR_FRAMES; ++frame) {
      run.step();
      ASSERT_TRUE(only_task(game_clear_task)) << frame;
    }
    run.step();
    EXPECT_TRUE(only_task(title_task));
  }
}

}  // namespace
