#include "scene/trades.h"

#include "actors/npcs.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "platform/platform.h"
#include "text/sjis.h"
#include "world/save_record.h"

const Trade TRADES[TRADE_COUNT] = {
    {0,
     ITEM_KARAAGE,
     6,
     ITEM_PIZZA,
     1,
     {"唐揚げを渡した！BE"_sj, "You hand over the fried chicken.BE"_sj},
     {"ムシャムシャ・・・;やはりおいしいのう・・・BE"_sj,
      "Munch, munch...;Ahh, delicious as ever...BE"_sj},
     {"ごちそうさん。お礼にこれをあげようBE"_sj,
      "That hit the spot. Here, take;this for your trouble.BE"_sj},
     {"ピザを手に入れた！SBE"_sj, "You got a pizza!SBE"_sj},
     {"唐揚げを持っていませんBE"_sj, "You don't have any fried chicken.BE"_sj},
     {"ケチじゃのう・・・BE"_sj, "Hmph, stingy youngsters...BE"_sj}},
    {1,
     ITEM_TAKOYAKI,
     9,
     ITEM_GYOZA,
     3,
     {"タコ焼きを渡した！BE"_sj, "You hand over the takoyaki.BE"_sj},
     {"ムシャムシャ・・・;やはりおいしいわ・・・BE"_sj,
      "Munch, munch...;Mmm, just as yummy as I hoped!BE"_sj},
     {"おいしかった。お礼にこれをあげるわBE"_sj,
      "That was so good! Here, these;are for you, as a thank-you.BE"_sj},
     {"餃子を３つ手に入れた！SBE"_sj, "You got three gyoza!SBE"_sj},
     {"タコ焼きを持っていませんBE"_sj, "You don't have any takoyaki.BE"_sj},
     {"ケチねぇ・・・BE"_sj, "Meanie...BE"_sj}},
    {2,
     ITEM_OTORO,
     13,
     ITEM_SWORD,
     1,
     {"大トロを渡した！BE"_sj, "You hand over the fatty tuna.BE"_sj},
     {"ムシャムシャ・・・;美味でございます・・・BE"_sj, "Munch, munch...;Truly exquisite...BE"_sj},
     {"ごちそうさまでした。お礼にこれを差し上げます。BE"_sj,
      "A splendid meal. Please accept;this token of my thanks.BE"_sj},
     {"剣を手に入れた！SBE"_sj, "You got a sword!SBE"_sj},
     {"大トロを持っていませんBE"_sj, "You don't have any fatty tuna.BE"_sj},
     {"左様でございますか。BE"_sj, "I see. How very regrettable.BE"_sj}},
};

const Translated TRADE_NO_ROOM = {
    "アイテムがいっぱいで受け取れません。アイテムを整理してください。BE"_sj,
    "Your bag is too full to take it.;Make some room and come back.BE"_sj};

namespace {

void talk(const char* text) {
  queue_talk(text, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
}

void talk_face(const char* text, int face) {
  queue_talk_face(text, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT, face);
}

// Whether at least one of the reward still fits once the food has been handed over: handing
// over the last of a food frees its place among the ten kinds.
bool reward_fits(const Trade& t) {
  if (item_count[t.reward] >= MAX_ITEM_COUNT) return false;
  if (item_count[t.reward] > 0) return true;
  return held_kinds < MAX_HELD_KINDS || item_count[t.wanted] == 1;
}

void trade(const Trade& t, int choice) {
  if (choice != 0) {
    talk_face(in_language(t.refused), t.face);
    return;
  }
  if (item_count[t.wanted] <= 0) {
    talk(in_language(t.not_carried));
    return;
  }
  // A reward that could not be carried would be lost with the food and the trade closed for
  // good; the trade waits instead until there is room.
  if (!reward_fits(t)) {
    talk(in_language(TRADE_NO_ROOM));
    return;
  }
  remove_item(t.wanted);
  event_flags[t.flag] = 1;
  talk(in_language(t.handed_over));
  talk_face(in_language(t.eating), t.face);
  talk_face(in_language(t.thanks), t.face);
  talk(in_language(t.rewarded));
  queue_call(play_fanfare, 0);
  queue_call(wait_fanfare, 0);
  // What does not fit beyond the first (the tenth 餃子) is lost.
  for (int i = 0; i < t.reward_count; ++i) add_item(t.reward);
}

}  // namespace

void trade_with_elder(int choice) {
  trade(TRADES[NPC_ELDER], choice);
}

void trade_with_girl(int choice) {
  trade(TRADES[NPC_GIRL], choice);
}

void trade_with_gentleman(int choice) {
  trade(TRADES[NPC_GENTLEMAN], choice);
}

void install_trades() {
  set_npc_answer_handlers(trade_with_elder, trade_with_girl, trade_with_gentleman);
}

bool play_fanfare(int) {
  platform::play_sound_file(FANFARE_SOUND);
  return true;
}

bool wait_fanfare(int) {
  // Nothing left to release.
  if (!talk_window.open) return true;
  // Released before the window reached its "S", the stop would come after and hold the game
  // for good: a missing or short fanfare must wait for it too.
  if (!talk_window.typing.stop || platform::sound_file_playing()) return false;
  talk_window.typing.stop = false;
  return true;
}
