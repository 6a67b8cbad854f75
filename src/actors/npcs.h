// The three characters who trade food for rewards: an elder, a girl and a gentleman. They are
// placed from their tiles at every stage set-up, in a normal game only, and stand still. When
// the hero stands at one and presses Examine, the character's conversation goes into the message
// queue: the hero is walked beside the character (approach_npc), the character says what it
// wants, and a yes/no question hands the answer to the scene's trade handler. Once the trade's
// event flag is set the character only thanks him. The handlers belong to the scene, which
// installs them here (set_npc_answer_handlers), so this module never reaches up into it.
#pragma once

#include <cstdint>

#include "dialogue/message_window.h"

enum NpcKind { NPC_ELDER = 0, NPC_GIRL = 1, NPC_GENTLEMAN = 2 };
constexpr int NPC_KIND_COUNT = 3;
constexpr int NPC_CAPACITY = 30;

struct Npc {
  std::uint8_t active;
  int kind;  // NpcKind
  float x;   // centre of the picture, world pixels
  float y;   // middle of the 64-pixel-high picture, world pixels
};
extern Npc npcs[NPC_CAPACITY];

// What each kind of character needs, by NpcKind.
struct NpcRow {
  int face;           // cell of the face sheet, also the name shown
  Translated wish;    // before the trade: a question stopped at "S"
  Translated thanks;  // after it
  int flag;           // event flag set once the trade is made
};
extern const NpcRow NPC_TABLE[NPC_KIND_COUNT];

// The question that follows a wish and where it stands.
extern const Translated NPC_CHOICE_TEXT;
constexpr int NPC_CHOICE_X = 400;
constexpr int NPC_CHOICE_Y = 276;
constexpr int NPC_CHOICE_WIDTH = 200;
constexpr int NPC_CHOICE_HEIGHT = 72;

// data/image/char2.bmp: one 32x64 cell per kind, side by side.
extern int npc_cells[NPC_KIND_COUNT];

// The answer handlers for the three kinds, in NpcKind order; the scene installs them before
// play. A kind without one still asks, and the answer does nothing.
void set_npc_answer_handlers(ChoiceCallback elder, ChoiceCallback girl, ChoiceCallback gentleman);

// Loads the sheet again (a repeated load replaces the earlier handles).
void load_npc_picture();
// Loads the sheet and empties the table: every stage set-up runs it before scan_npcs.
void init_npcs();
// Empties the table and places the characters of the current map, column by column; none in
// easy mode.
void scan_npcs();
// Takes the first free slot; with none free the character is not created.
void spawn_npc(float x, float y, int kind);
// Starts a conversation when Examine is pressed beside a character. The game scene runs it once
// a frame while it is on top, after the enemies.
void check_npc_talk();
// Every active character, standing, never mirrored.
void draw_npcs();

// A queue step: walks the hero a pixel a frame until he stands 32 pixels to the side of the
// character in `slot` he came from, 10 pixels below its position, and turns him to it.
bool approach_npc(int slot);
