#include "scene/tile_triggers.h"

#include <cmath>
#include <cstdio>

#include "dialogue/inventory.h"
#include "dialogue/message_queue.h"
#include "dialogue/message_window.h"
#include "dialogue/save_file.h"
#include "frame/input.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scene/closing_scenes.h"
#include "scene/stage_transitions.h"
#include "scene/treasure_ending.h"
#include "text/sjis.h"
#include "world/save_record.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

namespace {

enum class Action : unsigned char {
  Ladder,
  Spikes,
  Sign,
  SavePoint,
  BossDoor,  // into the area's boss room
  ExitDoor,  // out of the boss room, once its boss is defeated
  WarpDoor,  // a door that goes further and says where
  Chest,
  EndChest,  // ends the game before the last area was made
  Treasure,
};

struct Trigger {
  TileCode code;
  Action action;
  Translated text = {};       // a sign's or a warp door's text
  Translated easy_text = {};  // a sign that reads otherwise in easy mode
  int flag = 0;               // a chest's event flag
  ItemId item = 0;            // what a chest holds
  int stage = 0;              // where a door leads
  int entry_x = 0, entry_y = 0;
};

// Every door room is entered at one of two points: in front of a boss room's exit door, or
// beside the door of the next area's first stage.
constexpr int BOSS_ROOM_ENTRY_X = 140;
constexpr int BOSS_ROOM_ENTRY_Y = 394;
constexpr int EXIT_ENTRY_X = 140;
constexpr int EXIT_ENTRY_Y = 266;

constexpr Trigger AREA_1[] = {
    {TILE_LADDER, Action::Ladder},
    {TILE_SPIKES, Action::Spikes},
    {TILE_SIGN_1,
     Action::Sign,
     {"はじめまして、看板です。;↑キーで読めます。BE"_sj,
      "Hello there, I'm a sign!;Press ↑ to read me.BE"_sj}},
    {TILE_SIGN_2,
     Action::Sign,
     {"針は触れたら大ダメージです。注意！BE"_sj, "Those spikes hurt. A lot. Watch out!BE"_sj}},
    {TILE_SIGN_3,
     Action::Sign,
     {"ジャンプ中にもう一度Ｚキーを押すことで２段ジャンプができます。BE"_sj,
      "Press Z again in mid-air;to jump a second time!BE"_sj}},
    {TILE_SIGN_4, Action::Sign, {"Ｘキーで攻撃ができます。BE"_sj, "Press X to attack.BE"_sj}},
    {TILE_SIGN_5,
     Action::Sign,
     {"↓キーで敵の弾を防ぐ盾を構えます。BE"_sj,
      "Hold ↓ to raise your shield;and block enemy shots.BE"_sj}},
    {TILE_SIGN_6,
     Action::Sign,
     {"拾ったアイテムはＡキーで使用できます。BE"_sj, "Press A to use the items you find.BE"_sj}},
    {TILE_SIGN_7,
     Action::Sign,
     {"ジャンプボタンを長押しすると高くジャンプできます。BE"_sj,
      "Hold the jump button to jump higher.BE"_sj}},
    {TILE_SAVE_POINT, Action::SavePoint},
    {TILE_WARP_DOOR,
     Action::WarpDoor,
     {"ステージ１４へ飛びますBE"_sj, "Warping to stage 14!BE"_sj},
     {},
     0,
     0,
     14,
     44,
     618},
    {TILE_BOSS_DOOR, Action::BossDoor, {}, {}, 0, 0, 5, BOSS_ROOM_ENTRY_X, BOSS_ROOM_ENTRY_Y},
    {TILE_EXIT_DOOR, Action::ExitDoor, {}, {}, 0, 0, 6, EXIT_ENTRY_X, EXIT_ENTRY_Y},
    {TILE_CHEST_HO, Action::Chest, {}, {}, 0, ITEM_KARAAGE},
    {TILE_CHEST_00, Action::Chest, {}, {}, 2, ITEM_KARAAGE},
    {TILE_CHEST_01, Action::Chest, {}, {}, 3, ITEM_OTORO},
    {TILE_CHEST_02, Action::Chest, {}, {}, 4, ITEM_OTORO},
    {TILE_TREASURE, Action::EndChest},
};

// Areas 2 and 3 share their signs, save point and warp door; their doors, chests and the
// meaning of ﾀ2 are their own.
constexpr Trigger LATER_AREAS_SHARED[] = {
    {TILE_LADDER, Action::Ladder},
    {TILE_SPIKES, Action::Spikes},
    {TILE_SIGN_1,
     Action::Sign,
     {"はじめまして、看板です。↑キーかボタンＢで読めます。BE"_sj,
      "Hello there, I'm a sign!;Read me with ↑ or button `B.BE"_sj}},
    {TILE_SIGN_2,
     Action::Sign,
     {"針は触れたら即死です。注意！BE"_sj, "Touch these spikes and it's over.;Watch out!BE"_sj},
     {"針に落ちるとダメージを受けます。注意！BE"_sj,
      "Falling on the spikes hurts.;Watch out!BE"_sj}},
    {TILE_SIGN_3,
     Action::Sign,
     {"ジャンプ中にもう一度ボタンＡを押すことで２段ジャンプができます。BE"_sj,
      "Press button A again in mid-air;to jump a second time!BE"_sj}},
    {TILE_SIGN_4,
     Action::Sign,
     {"ボタンＢで攻撃ができます。BE"_sj, "Press button `B to attack.BE"_sj}},
    {TILE_SIGN_5,
     Action::Sign,
     {"↓キーかボタンＣで敵の弾を防ぐ盾を構えます。BE"_sj,
      "Hold ↓ or button `C to raise your;shield and block enemy shots.BE"_sj}},
    {TILE_SAVE_POINT, Action::SavePoint},
    {TILE_WARP_DOOR,
     Action::WarpDoor,
     {"ステージ５へ飛びますBE"_sj, "Warping to stage 5!BE"_sj},
     {},
     0,
     0,
     4,
     44,
     266},
};

constexpr Trigger AREA_2[] = {
    {TILE_BOSS_DOOR, Action::BossDoor, {}, {}, 0, 0, 12, BOSS_ROOM_ENTRY_X, BOSS_ROOM_ENTRY_Y},
    {TILE_EXIT_DOOR, Action::ExitDoor, {}, {}, 0, 0, 13, EXIT_ENTRY_X, EXIT_ENTRY_Y},
    {TILE_CHEST_TA1, Action::Chest, {}, {}, 5, ITEM_GYOZA},
    {TILE_TREASURE, Action::EndChest},
    {TILE_CHEST_TA3, Action::Chest, {}, {}, 7, ITEM_HAMBURG},
    {TILE_CHEST_TA4, Action::Chest, {}, {}, 10, ITEM_PIZZA},
    {TILE_CHEST_TA5, Action::Chest, {}, {}, 14, ITEM_OTORO},
};

constexpr Trigger AREA_3[] = {
    {TILE_BOSS_DOOR, Action::BossDoor, {}, {}, 0, 0, 19, BOSS_ROOM_ENTRY_X, BOSS_ROOM_ENTRY_Y},
    {TILE_EXIT_DOOR, Action::ExitDoor, {}, {}, 0, 0, 20, EXIT_ENTRY_X, EXIT_ENTRY_Y},
    {TILE_CHEST_TA1, Action::Chest, {}, {}, 8, ITEM_NIKUMAN},
    {TILE_TREASURE, Action::Treasure},
    {TILE_CHEST_TA3, Action::Chest, {}, {}, 7, ITEM_HAMBURG},
    {TILE_CHEST_TA4, Action::Chest, {}, {}, 11, ITEM_TAKOYAKI},
    {TILE_CHEST_TA5, Action::Chest, {}, {}, 12, ITEM_HAMBURG},
};

struct TriggerTable {
  const Trigger* triggers;
  int count;
};

template <std::size_t N>
constexpr TriggerTable table_of(const Trigger (&triggers)[N]) {
  return {triggers, static_cast<int>(N)};
}

constexpr TriggerTable NOTHING_SHARED = {nullptr, 0};

// By area: its own triggers, then those it shares.
struct AreaTriggers {
  TriggerTable own, shared;
};
constexpr AreaTriggers AREA_TRIGGERS[3] = {
    {table_of(AREA_1), NOTHING_SHARED},
    {table_of(AREA_2), table_of(LATER_AREAS_SHARED)},
    {table_of(AREA_3), table_of(LATER_AREAS_SHARED)},
};

// The treasure and the end-of-game chest share flag 1.
constexpr int GAME_END_FLAG = 1;
// More than an easy game's hit points: the end-of-game chest always ends the game.
constexpr int END_CHEST_DAMAGE = 1000;

const Trigger* find_in(const TriggerTable& table, TileCode code) {
  for (int i = 0; i < table.count; ++i) {
    if (table.triggers[i].code == code) return &table.triggers[i];
  }
  return nullptr;
}

const Trigger* find_trigger(const AreaTriggers& area, TileCode code) {
  const Trigger* t = find_in(area.own, code);
  return t != nullptr ? t : find_in(area.shared, code);
}

void talk(const char* text) {
  open_talk(text, TALK_X, TALK_Y, TALK_WIDTH, TALK_HEIGHT);
}

// Takes the press, if this frame has one still untaken.
bool take_examine_press() {
  if (!pressed(Examine)) return false;
  consume(Examine);
  return true;
}

void hurt_by_spikes() {
  if (player.invulnerable_timer != 0) return;
  platform::play_sound(player_sounds[SOUND_DAMAGE]);
  player.hp = player.hp > SPIKE_DAMAGE ? player.hp - SPIKE_DAMAGE : 0;
  player.invulnerable_timer = SPIKE_SAFE_FRAMES;
}

// Healing comes after the save: the file never holds hit points, and the hero is healed
// whether or not the save could be written. He is only not told it was saved when it was not.
void use_save_point() {
  const bool saved = save_game();
  player.hp =
      player.hp + SAVE_POINT_HEAL < player.hp_max ? player.hp + SAVE_POINT_HEAL : player.hp_max;
  platform::play_sound(save_point_sound);
  talk(in_language(saved ? SAVE_POINT_SAVED : SAVE_POINT_NOT_SAVED));
}

void open_door(const Trigger& t, int col, int row) {
  enter_door(t.stage, TILE_SIZE * col + TILE_SIZE / 2, TILE_SIZE * row + TILE_SIZE / 2, t.entry_x,
             t.entry_y);
}

// A full inventory leaves the chest closed, so that it can be opened once there is room.
void open_chest(const Trigger& t) {
  static char text[WINDOW_TEXT_BYTES];
  const bool taken = add_item(t.item);
  if (taken) {
    event_flags[t.flag] = 1;
    platform::play_sound(pickup_sound);
  }
  format_chest_text(text, t.item, taken);
  talk(text);
}

void act(const Trigger& t, int col, int row) {
  switch (t.action) {
    case Action::Ladder:
      player.on_ladder = 1;
      break;
    case Action::Spikes:
      hurt_by_spikes();
      break;
    case Action::Sign:
      if (take_examine_press())
        talk(in_language(easy_mode != 0 && t.easy_text.ja != nullptr ? t.easy_text : t.text));
      break;
    case Action::SavePoint:
      if (take_examine_press()) use_save_point();
      break;
    case Action::BossDoor:
      if (take_examine_press()) open_door(t, col, row);
      break;
    case Action::ExitDoor:
      // The door is not there until the boss is beaten, though the hero may stand on its tile.
      if (boss_defeated != 0 && take_examine_press()) open_door(t, col, row);
      break;
    case Action::WarpDoor:
      if (take_examine_press()) {
        open_door(t, col, row);
        talk(in_language(t.text));
      }
      break;
    case Action::Chest:
      if (event_flags[t.flag] == 0 && take_examine_press()) open_chest(t);
      break;
    case Action::EndChest:
      if (event_flags[GAME_END_FLAG] == 0 && take_examine_press()) {
        talk(in_language(THE_END));
        event_flags[GAME_END_FLAG] = 1;
        // At 0 hit points the scene gives way to game over, which leads to the title.
        player.hp = player.hp > END_CHEST_DAMAGE ? player.hp - END_CHEST_DAMAGE : 0;
      }
      break;
    case Action::Treasure:
      // The flag is set before the ending starts, so the treasure cannot be taken twice.
      if (event_flags[GAME_END_FLAG] == 0 && take_examine_press()) {
        event_flags[GAME_END_FLAG] = 1;
        queue_call(treasure_ending, 0);
      }
      break;
  }
}

bool touches(float x, float y, int col, int row) {
  const float left = static_cast<float>(TILE_SIZE * col);
  const float top = static_cast<float>(TILE_SIZE * row);
  return x + PLAYER_HALF_WIDTH > left && left + TILE_SIZE > x - PLAYER_HALF_WIDTH &&
         y + PLAYER_HALF_HEIGHT > top && top + TILE_SIZE > y - PLAYER_HALF_HEIGHT;
}

// What a chest's text calls its item: its name, but item 6 in katakana, as its description and
// the trades write it; in English, as a sentence says it.
constexpr Translated CHEST_ITEM_NAMES[] = {
    {"唐揚げ"_sj, "some fried chicken"_sj}, {"大トロ"_sj, "some fatty tuna"_sj},
    {"餃子"_sj, "some gyoza"_sj},           {"ハンバーグ"_sj, "a hamburg steak"_sj},
    {"肉まん"_sj, "a meat bun"_sj},         {"ピザ"_sj, "a pizza"_sj},
    {"タコ焼き"_sj, "some takoyaki"_sj},
};
constexpr int CHEST_ITEM_NAME_COUNT = sizeof CHEST_ITEM_NAMES / sizeof CHEST_ITEM_NAMES[0];

constexpr Translated CHEST_FOUND = {"%sを拾った！BE"_sj, "You found %s!BE"_sj};
constexpr Translated CHEST_NO_ROOM = {
    "アイテムがいっぱいで%sは拾えません。アイテムを整理してください。BE"_sj,
    "Your bag is full: no room for;%s.;Tidy up your items and come back.BE"_sj};

}  // namespace

const Translated SAVE_POINT_SAVED = {"ＨＰが全快した！BCここまでのデータをセーブしました。BE"_sj,
                                     "HP fully restored!BCYour progress has been saved.BE"_sj};
const Translated SAVE_POINT_NOT_SAVED = {"ＨＰが全快した！BCセーブできませんでした。BE"_sj,
                                         "HP fully restored!BCThe game could not be saved.BE"_sj};

void format_chest_text(char (&text)[WINDOW_TEXT_BYTES], ItemId item, bool taken) {
  const Translated* name = &CHEST_ITEM_NAMES[0];
  if (item >= 0 && item < CHEST_ITEM_NAME_COUNT)
    name = &CHEST_ITEM_NAMES[item];
  else if (item >= 0 && item < ITEM_TABLE_ROWS)
    name = &ITEM_TABLE[item].name;
  std::snprintf(text, sizeof text, in_language(taken ? CHEST_FOUND : CHEST_NO_ROOM),
                in_language(*name));
}

void visit_tile_trigger_texts(void (*visit)(const Translated& text)) {
  for (const AreaTriggers& area : AREA_TRIGGERS) {
    for (const TriggerTable& table : {area.own, area.shared}) {
      for (int i = 0; i < table.count; ++i) {
        const Trigger& t = table.triggers[i];
        if (t.text.ja != nullptr) visit(t.text);
        if (t.easy_text.ja != nullptr) visit(t.easy_text);
      }
    }
  }
}

void run_tile_triggers(float x, float y, float vx, float vy) {
  if (current_area < 1 || current_area > 3) return;
  const AreaTriggers& area = AREA_TRIGGERS[current_area - 1];

  // The same window as the terrain built around him: it grows a pixel each side for every pixel
  // a frame of speed.
  constexpr float PER_TILE = 0.03125f;
  const float speed = static_cast<float>(std::sqrt(static_cast<double>(vx * vx + vy * vy)));
  const int left = static_cast<int>(((x - speed) - PLAYER_HALF_WIDTH) * PER_TILE - 1.0f);
  const int top = static_cast<int>(((y - speed) - PLAYER_HALF_HEIGHT) * PER_TILE - 1.0f);
  const int right = static_cast<int>((2.0 * speed + 56.0) * PER_TILE + left + 2.0);
  const int bottom = static_cast<int>((2.0 * speed + 76.0) * PER_TILE + top + 2.0);
  const int first_col = left < 0 ? 0 : left;
  const int first_row = top < 0 ? 0 : top;
  const int last_col = right > stage_map.width - 1 ? stage_map.width - 1 : right;
  const int last_row = bottom > stage_map.height - 1 ? stage_map.height - 1 : bottom;

  for (int col = first_col; col <= last_col; ++col) {
    for (int row = first_row; row <= last_row; ++row) {
      const TileCode code = tile_at(col, row);
      if (code == TILE_EMPTY) continue;
      const Trigger* t = find_trigger(area, code);
      if (t != nullptr && touches(x, y, col, row)) act(*t, col, row);
    }
  }
}
