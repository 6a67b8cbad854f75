// Plays the game through the runner's session one frame at a time, on a stage built from a small
// text map of tests/maps/ or on a built-in stage, so that a test can look at the hero, the
// enemies and the shots between frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "player/player.h"
#include "replay/script.h"
#include "support/sim_fixture.h"

class ActorScenario : public SimTest {
 protected:
  // A new normal game in `stage` (from `map` under tests/maps/ unless it is empty), the hero
  // placed at (x, y), holding what the script holds frame by frame.
  void open(const std::string& map, int stage, float x, float y, const std::string& script = "",
            std::uint32_t seed = 1) {
    options = SimOptions{};
    options.root = root_;
    options.start = SimStart::NewGameNormal;
    if (!map.empty()) options.maps.push_back({stage, MORVIK_SOURCE_DIR "/tests/maps/" + map});
    options.stage = stage;
    options.at_x = x;
    options.at_y = y;
    options.seed = seed;
    options.frames = 1000000;
    std::string error;
    ASSERT_TRUE(parse_script(script, &options.script, &error)) << error;
    ASSERT_TRUE(session.open(options, &error)) << error;
    opened = true;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(session.step());
  }

  // The same, with the hero out of harm's way: nothing hurts him, so a long fight cannot end in
  // game over before the test has seen what it looks at.
  void step_unharmed(int frames) {
    for (int i = 0; i < frames; ++i) {
      player.invulnerable_timer = 2;
      ASSERT_TRUE(session.step());
    }
  }

  // The sounds started in the last frame.
  static std::vector<std::string> frame_sounds() {
    std::vector<std::string> out;
    for (int i = 0; i < platform::recorded_sound_count(); ++i) {
      if (platform::recorded_sound(i) != nullptr) out.push_back(platform::recorded_sound(i));
    }
    return out;
  }

  static bool played(const char* sound) {
    for (const std::string& s : frame_sounds()) {
      if (s == sound) return true;
    }
    return false;
  }

  void TearDown() override {
    if (opened) session.close();
    opened = false;
    SimTest::TearDown();
  }

  SimOptions options;
  SimSession session;
  bool opened = false;
};
