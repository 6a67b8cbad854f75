// The hero: one global record that the game scene updates once a frame. The buttons become
// walking, a jump that rises while held plus one jump in mid-air, climbing, punching (or the
// sword stroke once the sword is carried) and a shield that spends stamina; then gravity and
// ground friction act, the hero moves through the collision set built around him, and enemy
// boxes and shots hurt him.
#pragma once

#include <array>
#include <cstdint>

enum PlayerMode { PLAYER_MODE_NORMAL = 1, PLAYER_MODE_LADDER = 2, PLAYER_MODE_DEAD = 5 };
enum Facing { FACING_LEFT = 0, FACING_RIGHT = 1 };

struct PlayerState {
  float x, y;    // centre of his 24x44 box, world pixels
  float vx, vy;  // pixels a frame; positive vy falls
  int facing;    // Facing
  int mode;      // PlayerMode, derived afresh at the start of every update
  int hp, hp_max;
  int stamina, stamina_max;
  int invulnerable_timer;  // frames left without damage; draw_player counts it down
  int attack_timer;        // 0 idle, 2..30 while an attack runs
  int guarding;            // 1 while the shield is raised
  std::uint8_t on_ground;  // standing with friction, or riding a gimmick, this frame
  int jump_timer;          // 0; 1..15 while a held jump rises; JUMP_RISE_OVER after
  std::uint8_t air_jump_used;
  int walk_frame;    // 0 standing, 1..3 walking
  int walk_counter;  // frames on the current walking frame
  int on_ladder;     // set by the ladder tile this frame, cleared by the scene before the terrain
  int climb_counter;
  std::uint8_t climb_frame;  // 0 or 1
};

extern PlayerState player;

// The gimmicks are solid and carry, turn, push and crush him, but they live a floor above him:
// their part of his update (their outlines into his collision set, then riding them) reaches him
// through this hook, installed by the stage set-up. Without it he meets no gimmicks.
using GimmickRiding = void (*)();
extern GimmickRiding gimmick_riding;

// The half extents of his terrain box.
constexpr float PLAYER_HALF_WIDTH = 12.0f;
constexpr float PLAYER_HALF_HEIGHT = 22.0f;

constexpr int JUMP_RISE_OVER = 100;
constexpr int STAMINA_PER_FRAME = 4;

// Sound effects, index into player_sounds.
enum PlayerSound {
  SOUND_JUMP,
  SOUND_AIR_JUMP,
  SOUND_PUNCH,
  SOUND_DAMAGE,
  SOUND_SHIELD_BLOCK,
  PLAYER_SOUND_COUNT
};
extern std::array<int, PLAYER_SOUND_COUNT> player_sounds;

// The character sheet, 20 cells of 32x64, ten across, two down.
constexpr int PLAYER_CELL_COUNT = 20;
extern std::array<int, PLAYER_CELL_COUNT> player_cells;

// Stands him still: no speed, no jump, attack or shield under way, facing left.
void reset_player_motion();

// Resets his motion state, loads his sounds (at the current effect volume) and the character
// sheet, and gives the player collision set his box. Runs at start-up and again when the effect
// volume changes; handles loaded before are released.
void load_player_resources();

// One frame of the hero. The game scene has emptied the player collision set, refilled stamina,
// run the enemies, built the terrain around him and run the tile triggers before this.
void update_player();

// Takes one frame's shield cost. False, with stamina left at 0, when there was not enough.
bool spend_stamina();

// A blow: the box it pushes in front of him for every frame of its strike, from attack_timer
// ATTACK_STRIKE until the attack ends at ATTACK_END. The picture of the blow is placed from the
// same numbers, so that what the player sees reach an enemy does.
struct AttackShape {
  float reach;  // the box centre's distance in front of him
  float half_width, half_height;
  float far_edge() const { return reach + half_width; }
};
constexpr AttackShape PUNCH{9.0f, 15.0f, 10.0f};
constexpr AttackShape SWORD{19.0f, 30.0f, 20.0f};
constexpr float ATTACK_DROP = 3.0f;  // the blow lands a little below his centre
constexpr int ATTACK_STRIKE = 12;
constexpr int ATTACK_END = 30;

// The sword turns the punch into the longer sword stroke while the inventory holds one; it is
// never used up, only carried.
constexpr int SWORD_ITEM = 7;
bool player_has_sword();
