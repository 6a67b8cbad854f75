// A small stage of the test's own with the enemy and shot tables filled from it, on the null
// backend; the stage the other suites left is put back after.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "actors/enemies.h"
#include "actors/shots.h"
#include "platform/backend.h"
#include "player/attack_boxes.h"
#include "player/player.h"
#include "support/null_platform.h"
#include "text/sjis.h"
#include "world/camera.h"
#include "world/stage_map.h"

class ActorsTest : public NullPlatformTest {
 protected:
  static constexpr const char* EXPLOSION_SOUND = "data/se/baku011.wav";

  void SetUp() override {
    NullPlatformTest::SetUp();
    std::filesystem::create_directories(path("data/image"));
    std::filesystem::create_directories(path("data/se"));
    for (const char* picture : {"enemy", "enemy2", "boss1", "boss2", "boss3", "tama", "tama2",
                                "tama3", "dead", "zimen"}) {
      write_file(("data/image/" + std::string(picture) + ".bmp").c_str(), "picture");
    }
    write_file(EXPLOSION_SOUND, "sound");
    saved_map = std::make_unique<StageMap>(stage_map);
    saved_area = current_area;
    camera_x = 0;
    camera_y = 0;
    player = PlayerState{};
    player.x = 10000.0f;  // far to the right unless a test puts him somewhere
    player.y = 0.0f;
    player_attack_list.count = 0;
    enemy_attack_list.count = 0;
  }

  void TearDown() override {
    stage_map = *saved_map;
    current_area = saved_area;
    flying_shot_catcher = nullptr;
    NullPlatformTest::TearDown();
  }

  // Rows as Shift-JIS, top row first, all of one width; then the set-up of a stage: the tables
  // emptied and the enemies spawned from the rows.
  void lay_out(std::initializer_list<const char*> rows, int area = 1) {
    stage_map = StageMap{};
    int row = 0;
    for (const char* text : rows) std::strcpy(stage_map.rows[row++], text);
    stage_map.height = row;
    stage_map.width = static_cast<int>(std::strlen(*rows.begin()) / 2);
    current_area = area;
    init_enemies();
    init_shots();
    scan_enemies();
  }

  // The actors' part of a game frame: the enemies, then (after the hero) the shots.
  void frame() {
    platform::begin_frame_record();
    update_enemies();
    update_shots();
  }

  // A blow of the hero's that the enemies see in the next update.
  static void blow(float x, float y, float half_width, float half_height, int damage,
                   int stun = 30) {
    push_attack_box(player_attack_list, x, y, half_width, half_height, damage, stun);
  }

  static std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (int i = 0; i < platform::recorded_sound_count(); ++i) {
      out.push_back(platform::recorded_sound(i));
    }
    return out;
  }

  static int count_shots(int kind) {
    int n = 0;
    for (const Shot& s : shots) n += s.active && s.kind == kind ? 1 : 0;
    return n;
  }

  static int active_enemies() {
    int n = 0;
    for (const Enemy& e : enemies) n += e.active ? 1 : 0;
    return n;
  }

  std::unique_ptr<StageMap> saved_map;
  int saved_area = 0;
};
