#include "scene/treasure_ending.h"

#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "platform/platform.h"
#include "scene/closing_scenes.h"
#include "text/sjis.h"

bool treasure_ending(int) {
  platform::play_sound_file(TREASURE_SOUND);
  queue_talk("一生遊んで暮らせる財宝を手に入れた！BE"_sj, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_talk("ゲームはこれでおしまいです。Bタイトルに戻ります。BE"_sj, TALK_X, TALK_Y, TALK_WIDTH,
             TALK_HEIGHT);
  // An empty window: the game clear waits until the last text has been read and closed.
  queue_talk("E", TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
  queue_call(end_game, 0);
  return true;
}

bool end_game(int) {
  start_game_clear();
  return true;
}
