/*
 * Queues a talk window and a choice window by hand in a running game, then follows them through
 * the state JSON until both have closed. The script's keys are timed to the steps: 22 frames with
 * nothing held, DOWN on frame 23, a frame of release, and Z on frame 25.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "sim/state_json.h"
#include "support/sim_fixture.h"
#include "text/sjis.h"

namespace {

using DialogueScenario = SimTest;

void ignore_choice(int) {}

// The state is written to a temporary file and read back from its start, hence the rewind. The
// character is kept in an int so that EOF stays distinct from every byte value.
std::string state_after(const SimSession& session) {
  std::FILE* out = std::tmpfile();
  write_state_json(out, session.frame(), session.quit());
  std::rewind(out);
  std::string s;
  for (int c; (c = std::fgetc(out)) != EOF;) s += static_cast<char>(c);
  std::fclose(out);
  return s;
}

bool has(const std::string& s, const std::string& part) {
  return s.find(part) != std::string::npos;
}

// A character's question as the game queues it, through the whole game on the runner: the
// state shows both windows, their lines in UTF-8, and the queue draining.
TEST_F(DialogueScenario, AQuestionWithAFaceShowsInTheRunnersState) {
  SimOptions options;
  options.root = root_;
  options.start = SimStart::NewGameNormal;
  std::string error;
  ASSERT_TRUE(parse_script("2\n20\n1 DOWN\n1\n1 Z\n5\n", &options.script, &error)) << error;
  SimSession session;
  ASSERT_TRUE(session.open(options, &error)) << error;
  ASSERT_TRUE(session.step());
  queue_talk_face("唐揚げをくれんかのう？S"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT, 0);
  queue_choice_typed("あげる;あげないBE"_sj, 400, 276, 200, 72, 2, ignore_choice);
  // Queueing opens nothing by itself: both entries wait here until the next frame's step takes
  // them.
  EXPECT_TRUE(has(state_after(session), "\"queue\": 2"));
  ASSERT_TRUE(session.step());
  std::string s = state_after(session);
  EXPECT_TRUE(has(s, "\"tasks\": [\"game_scene_task\", \"talk_task\", \"choice_task\"]")) << s;
  EXPECT_TRUE(has(s, "\"queue\": 0"));

  // Frames 3 to 22 give the text time to appear in full before DOWN.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(session.step());
  s = state_after(session);
  EXPECT_TRUE(has(s,
                  "\"talk\": {\"open\": true, \"face\": 0, \"lines\": [\"唐揚げをくれんかのう？\", "
                  "\"\", \"\", \"\"], \"wait\": false, \"stop\": true}"))
      << s;
  EXPECT_TRUE(has(s,
                  "\"choice\": {\"open\": true, \"lines\": [\"あげる\", \"あげない\", \"\", "
                  "\"\"], \"cursor\": 0, \"wait\": true}"))
      << s;
  ASSERT_TRUE(session.step());
  ASSERT_TRUE(session.step());
  EXPECT_TRUE(has(state_after(session), "\"cursor\": 1"));
  // Z on frame 25 answers the choice, and both windows are gone within that same frame.
  ASSERT_TRUE(session.step());
  s = state_after(session);
  EXPECT_TRUE(has(s, "\"tasks\": [\"game_scene_task\"]")) << s;
  EXPECT_TRUE(has(s, "\"talk\": {\"open\": false"));
  EXPECT_TRUE(has(s, "\"choice\": {\"open\": false"));
  session.close();
}

}  // namespace
