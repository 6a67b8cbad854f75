/*
 * Places the stage's characters in a table, draws them, and turns an Examine press beside one into
 * queued conversation steps. check_npc_talk chooses the texts and queues the walk, the speech and,
 * before the trade, the question. approach_npc then runs from the queue over many frames, finding
 * its character by slot number. The kind indexes the text table, the picture cells and the answer
 * handlers alike, so all three must keep the NpcKind order.
 */
#include "actors/npcs.h"

#include <cmath>

#include "actors/screen_position.h"
#include "dialogue/message_queue.h"
#include "frame/input.h"
#include "frame/resources.h"
#include "platform/platform.h"
#include "player/player.h"
#include "text/sjis.h"
#include "world/camera.h"
#include "world/save_record.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

Npc npcs[NPC_CAPACITY] = {};

// Rows are looked up by kind, so their order is part of the data. The last number indexes
// event_flags and selects between wish and thanks.
const NpcRow NPC_TABLE[NPC_KIND_COUNT] = {
    {0,
     {"唐揚げが食べたいのう・・・SE"_sj, "Ahh... I do fancy some;fried chicken...SE"_sj},
     {"唐揚げはおいしいのう・・・BE"_sj, "Fried chicken is the best...BE"_sj},
     6},
    {1,
     {"タコ焼きが食べたいよー！SE"_sj, "I'm sooo craving takoyaki!SE"_sj},
     {"あーおいしかったBE"_sj, "Ahh, that was yummy!BE"_sj},
     9},
    {2,
     {"大トロが食いたい！SE"_sj, "I simply must have fatty tuna!SE"_sj},
     {"大トロの件、感謝します。BE"_sj, "My thanks for the tuna, good sir.BE"_sj},
     13},
};

const Translated NPC_CHOICE_TEXT = {"あげる;あげないBE"_sj, "Give it;Keep itBE"_sj};

int npc_cells[NPC_KIND_COUNT] = {platform::INVALID_HANDLE, platform::INVALID_HANDLE,
                                 platform::INVALID_HANDLE};

namespace {

constexpr int NPC_HALF_WIDTH = 16;
constexpr int NPC_HALF_HEIGHT = 32;
// The hero's box about his position.
constexpr float HERO_HALF_WIDTH = 12.0f;
constexpr float HERO_HALF_HEIGHT = 22.0f;
// Where approach_npc leaves him: beside the character, his feet on its ground.
constexpr float STAND_OFF_X = 32.0f;
// The hero's half height of 22 plus 10 is the character's half height of 32, so both stand on the
// same line.
constexpr float STAND_OFF_Y = 10.0f;

struct NpcTile {
  TileCode code;
  int kind;
};
constexpr NpcTile NPC_TILES[] = {
    {TILE_ELDER, NPC_ELDER},
    {TILE_GIRL, NPC_GIRL},
    {TILE_GENTLEMAN, NPC_GENTLEMAN},
};

ChoiceCallback answer_handlers[NPC_KIND_COUNT] = {};

// An answer with no handler installed: the question closes and nothing happens.
void ignore_answer(int) {}

void clear_npcs() {
  for (Npc& n : npcs) n = Npc{};
}

// The lower half of the picture, against the hero's box, overlapping strictly: touching edge to
// edge is not standing at the character.
bool hero_at(const Npc& n) {
  // For a character at (400, 300) the box is 384 to 416 across and 300 to 332 down. A hero at x
  // 372 has his right edge at 384 and only touches; at 373 he can talk.
  const float left = static_cast<float>(static_cast<int>(n.x) - NPC_HALF_WIDTH);
  const float right = static_cast<float>(static_cast<int>(n.x) + NPC_HALF_WIDTH);
  const float top = static_cast<float>(static_cast<int>(n.y));
  const float bottom = static_cast<float>(static_cast<int>(n.y) + NPC_HALF_HEIGHT);
  return player.x + HERO_HALF_WIDTH > left && right > player.x - HERO_HALF_WIDTH &&
         player.y + HERO_HALF_HEIGHT > top && bottom > player.y - HERO_HALF_HEIGHT;
}

}  // namespace

void set_npc_answer_handlers(ChoiceCallback elder, ChoiceCallback girl, ChoiceCallback gentleman) {
  answer_handlers[NPC_ELDER] = elder;
  answer_handlers[NPC_GIRL] = girl;
  answer_handlers[NPC_GENTLEMAN] = gentleman;
}

void load_npc_picture() {
  reload_divided_picture(npc_cells, "data/image/char2.bmp", NPC_KIND_COUNT, NPC_KIND_COUNT, 1,
                         2 * NPC_HALF_WIDTH, 2 * NPC_HALF_HEIGHT);
}

void init_npcs() {
  load_npc_picture();
  clear_npcs();
}

void scan_npcs() {
  // Emptied before the easy-mode return, so that an easy game does not keep characters from an
  // earlier scan.
  clear_npcs();
  // The characters trade for what the easy game gives away: they stay out of it.
  if (easy_mode != 0) return;
  for (int col = 0; col < stage_map.width; ++col) {
    for (int row = 0; row < stage_map.height; ++row) {
      const TileCode code = tile_at(col, row);
      if (code == TILE_EMPTY) continue;
      for (const NpcTile& tile : NPC_TILES) {
        if (tile.code != code) continue;
        // x is the tile's middle and y its top edge. As y is the middle of the picture, the
        // character reaches 32 pixels above that edge and 32 below.
        spawn_npc(static_cast<float>(col * TILE_SIZE + TILE_SIZE / 2),
                  static_cast<float>(row * TILE_SIZE), tile.kind);
        break;
      }
    }
  }
}

void spawn_npc(float x, float y, int kind) {
  for (Npc& n : npcs) {
    if (n.active) continue;
    n = Npc{1, kind, x, y};
    return;
  }
}

// Slots are tested in order, so where two characters overlap the lower slot comes first.
void check_npc_talk() {
  for (int i = 0; i < NPC_CAPACITY; ++i) {
    const Npc& n = npcs[i];
    if (!n.active || !hero_at(n) || !pressed(Examine)) continue;
    // Consumed even when the queue is busy: a conversation is never stacked on another.
    button_counter[Examine] = 2;
    if (queued_requests() != 0) continue;
    const NpcRow& row = NPC_TABLE[n.kind];
    // Read when the conversation is queued, so one conversation is wholly a wish with its question
    // or wholly thanks.
    const bool traded = event_flags[row.flag] != 0;
    // Queued ahead of the speech, so that the hero is in place and facing the character before the
    // window opens.
    queue_call(approach_npc, i);
    queue_talk_face(in_language(traded ? row.thanks : row.wish), TALK_X, TALK_Y, TALK_WIDTH,
                    TALK_HEIGHT, row.face);
    if (!traded) {
      // A kind without a handler gets ignore_answer, so the queue is never handed a null callback.
      ChoiceCallback handler = answer_handlers[n.kind];
      queue_choice_typed(in_language(NPC_CHOICE_TEXT), NPC_CHOICE_X, NPC_CHOICE_Y, NPC_CHOICE_WIDTH,
                         NPC_CHOICE_HEIGHT, 2, handler != nullptr ? handler : ignore_answer);
    }
  }
}

void draw_npcs() {
  for (const Npc& n : npcs) {
    if (!n.active) continue;
    platform::draw_picture(screen_position(n.x - NPC_HALF_WIDTH, camera_x),
                           screen_position(n.y - NPC_HALF_HEIGHT, camera_y), npc_cells[n.kind],
                           true);
  }
}

// Returns false while there is walking left and true when done. A slot outside the table counts as
// done, so a bad number cannot hold up the queue.
bool approach_npc(int slot) {
  if (slot < 0 || slot >= NPC_CAPACITY) return true;
  const float nx = npcs[slot].x;
  const float ny = npcs[slot].y;
  // The target lies 32 pixels out on the side he is already on; level with the character counts as
  // the right side. From x 390 beside a character at 400 he backs away to 368 in 22 calls, and the
  // next call turns him and finishes.
  if (nx > player.x) {
    // The tolerance is needed because he moves in whole pixels: from a fractional x he would never
    // land exactly on the target.
    if (std::fabs(player.x + STAND_OFF_X - nx) < 1.0f &&
        std::fabs(player.y - (ny + STAND_OFF_Y)) < 1.0f) {
      player.facing = FACING_RIGHT;
      return true;
    }
    if (player.x + STAND_OFF_X > nx) player.x -= 1.0f;
    if (nx > player.x + STAND_OFF_X) player.x += 1.0f;
  } else {
    if (std::fabs(player.x - STAND_OFF_X - nx) < 1.0f &&
        std::fabs(player.y - (ny + STAND_OFF_Y)) < 1.0f) {
      player.facing = FACING_LEFT;
      return true;
    }
    if (player.x - STAND_OFF_X > nx) player.x -= 1.0f;
    if (nx > player.x - STAND_OFF_X) player.x += 1.0f;
  }
  // The height is set in one go rather than walked. The check above sees it on the next call, so a
  // hero at the wrong height needs at least two.
  player.y = ny + STAND_OFF_Y;
  return false;
}
