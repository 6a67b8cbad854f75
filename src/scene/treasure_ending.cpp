/*
 * Runs the ending as two queue steps: the first plays the chime and queues the closing texts with
 * the second behind them, and the second starts game clear.
 */
#include "scene/treasure_ending.h"

#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "platform/platform.h"
#include "scene/closing_scenes.h"
#include "text/sjis.h"

const Translated TREASURE_FOUND = {
    "一生遊んで暮らせる財宝を手に入れた！BE"_sj,
    "You found enough treasure to;play away the rest of your days!BE"_sj};
const Translated THE_END = {"ゲームはこれでおしまいです。Bタイトルに戻ります。BE"_sj,
                            "And that's the end of the game!B;Returning to the title...BE"_sj};

bool treasure_ending(int) {
  platform::play_sound_file(TREASURE_SOUND);
  queue_talk(in_language(TREASURE_FOUND), TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_talk(in_language(THE_END), TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  // An empty window: the game clear waits until the last text has been read and closed.
  queue_talk("E", TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  // Queued rather than called, because a direct call would start game clear before either text had
  // been shown.
  queue_call(end_game, 0);
  return true;
}

bool end_game(int) {
  start_game_clear();
  return true;
}
