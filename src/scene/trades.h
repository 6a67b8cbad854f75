// The trades the three characters offer: each wants one food and gives a reward for it, with a
// fanfare. The characters (actors/npcs.h) ask the question; the answer comes here, and what
// follows (the hand-over, the character eating, the thanks, the reward) goes into the message
// queue as one sequence. A trade is made once per game: its event flag is set as the food
// changes hands and is saved with the game.
#pragma once

#include "dialogue/inventory.h"

struct Trade {
  int face;  // the character's face and name
  ItemId wanted;
  int flag;  // event flag of the trade
  ItemId reward;
  int reward_count;
  // Window texts, in the order the trade shows them; eating, thanks and refused beside the
  // character's face.
  Translated handed_over;
  Translated eating;
  Translated thanks;
  Translated rewarded;  // stops at "S" while the fanfare plays
  Translated not_carried;
  Translated refused;
};
constexpr int TRADE_COUNT = 3;
// By NpcKind: the elder, the girl, the gentleman.
extern const Trade TRADES[TRADE_COUNT];
// Said instead of the trade when the reward could not be carried at all.
extern const Translated TRADE_NO_ROOM;

constexpr const char* FANFARE_SOUND = "data/se/muci_fan_07.mp3";

// Answer handlers of the characters' question: 0 gives the food, 1 keeps it.
void trade_with_elder(int choice);
void trade_with_girl(int choice);
void trade_with_gentleman(int choice);

// Hands the three handlers to the characters; every game set-up runs it.
void install_trades();

// Queue steps of the reward: the fanfare starts, then the reward window is released once it has
// stopped at its "S" and the fanfare is over.
bool play_fanfare(int);
bool wait_fanfare(int);
