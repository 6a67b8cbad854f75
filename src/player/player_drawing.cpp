#include "player/player_drawing.h"

#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "player/player.h"
#include "world/camera.h"
#include "world/stage_map.h"
#include "world/tile_drawing.h"

namespace {

// Cells of the character sheet.
constexpr int CELL_STANDING = 0;
constexpr int CELL_IN_AIR = 4;
constexpr int CELL_LADDER = 5;  // + climb_frame
constexpr int CELL_DEAD_HEAD = 7;
constexpr int CELL_DEAD_FEET = 8;
constexpr int CELL_PUNCH_WIND_UP = 10;
constexpr int CELL_PUNCH_STRIKE = 11;
constexpr int CELL_SHIELD = 12;  // + walk_frame while walking towards the shield
constexpr int CELL_SWORD_WIND_UP_BLADE = 16;
constexpr int CELL_SWORD_WIND_UP_BODY = 17;
constexpr int CELL_SWORD_STRIKE_BLADE = 18;
constexpr int CELL_SWORD_STRIKE_BODY = 19;

// A blow's flash, a cell of the tile sheet drawn facing left (mirrored to the right): it rides
// out one pixel a frame from where the strike starts it, and stops at the far edge of the blow's
// box, so that wherever the flash is seen over an enemy the blow lands. Its leading pixel lies
// `tip` pixels into the cell.
struct BlowFlash {
  int cell;
  float tip;
  float from;  // the leading pixel's distance in front of him on the strike's first frame
};
constexpr BlowFlash PUNCH_FLASH{16, 2.0f, 16.0f};  // from the fist
constexpr BlowFlash SWORD_FLASH{40, 3.0f, 39.0f};  // from the blade's point

constexpr platform::Color BAR_FULL_HP{0, 0, 200};
constexpr platform::Color BAR_FULL_STAMINA{0, 200, 0};
constexpr platform::Color BAR_SPENT{200, 0, 0};
constexpr int BAR_LEFT = 32;
constexpr int BAR_RIGHT = 400;
constexpr int BAR_WIDTH = BAR_RIGHT - BAR_LEFT;

// World to screen: float arithmetic, truncated toward zero at the end.
int screen_x(float offset) {
  return static_cast<int>(player.x + offset - static_cast<float>(camera_x));
}
int screen_y(float offset) {
  return static_cast<int>(player.y + offset - static_cast<float>(camera_y));
}

void draw_cell(int x, int y, int handle, bool mirrored) {
  if (mirrored) {
    platform::draw_picture_mirrored(x, y, handle, true);
  } else {
    platform::draw_picture(x, y, handle, true);
  }
}

// The 32x64 cell centred on him across, its middle row at his y.
void draw_body(int cell, bool mirrored) {
  draw_cell(screen_x(-16.0f), screen_y(-32.0f), player_cells[cell], mirrored);
}

// The flash's cell, placed by its leading pixel.
void draw_flash(const BlowFlash& flash, const AttackShape& blow, bool left) {
  const float travelled = static_cast<float>(player.attack_timer - ATTACK_STRIKE);
  const float lead = std::min(flash.from + travelled, blow.far_edge());
  const float cell_left = left ? player.x - lead - flash.tip
                               : player.x + lead - static_cast<float>(TILE_SIZE) + flash.tip;
  draw_cell(static_cast<int>(cell_left - static_cast<float>(camera_x)), screen_y(-12.0f),
            tile_sheet[flash.cell], !left);
}

void draw_attack(bool left) {
  // The sheet faces left; facing right is its mirror image.
  const bool mirrored = !left;
  const bool strike = player.attack_timer >= ATTACK_STRIKE;
  if (!player_has_sword()) {
    draw_body(strike ? CELL_PUNCH_STRIKE : CELL_PUNCH_WIND_UP, mirrored);
    if (strike) draw_flash(PUNCH_FLASH, PUNCH, left);
    return;
  }
  // The sword stroke is two cells wide: the blade one cell further in the facing direction.
  draw_body(strike ? CELL_SWORD_STRIKE_BODY : CELL_SWORD_WIND_UP_BODY, mirrored);
  draw_cell(screen_x(left ? -48.0f : 16.0f), screen_y(-32.0f),
            player_cells[strike ? CELL_SWORD_STRIKE_BLADE : CELL_SWORD_WIND_UP_BLADE], mirrored);
  if (strike) draw_flash(SWORD_FLASH, SWORD, left);
}

int shield_cell() {
  if (player.on_ground == 0) return CELL_SHIELD;
  const bool walking_forward = player.facing == FACING_LEFT ? player.vx < 0.0f : player.vx > 0.0f;
  return walking_forward ? CELL_SHIELD + player.walk_frame : CELL_SHIELD;
}

// Blue (or green) up to the share left, red for the rest, inside a white outline.
void draw_bar(int top, int bottom, int value, int max, platform::Color full) {
  platform::draw_box(BAR_LEFT - 1, top - 1, BAR_RIGHT + 1, bottom + 1, platform::WHITE, false);
  const int split = BAR_LEFT + value * BAR_WIDTH / max;
  if (value != 0) platform::draw_box(BAR_LEFT, top, split, bottom, full, true);
  if (value != max) platform::draw_box(split, top, BAR_RIGHT, bottom, BAR_SPENT, true);
}

}  // namespace

void draw_player() {
  if (player.mode == PLAYER_MODE_DEAD) {
    // Lying down across two cells, whichever way he faced.
    player.vx = 0.0f;
    player.vy = 0.0f;
    draw_cell(screen_x(-48.0f), screen_y(-32.0f), player_cells[CELL_DEAD_HEAD], false);
    draw_body(CELL_DEAD_FEET, false);
    return;
  }
  if (player.invulnerable_timer > 0) {
    player.invulnerable_timer -= 1;
    if (player.invulnerable_timer > 0 && player.invulnerable_timer % 2 == 1) return;
  }
  if (player.on_ladder == 1) {
    draw_body(CELL_LADDER + player.climb_frame, false);
    return;
  }
  if (player.facing != FACING_LEFT && player.facing != FACING_RIGHT) return;
  const bool left = player.facing == FACING_LEFT;
  if (player.guarding == 1) {
    // The shield cells face right, unlike the rest of the sheet.
    draw_body(shield_cell(), left);
    return;
  }
  if (player.attack_timer > 0) {
    draw_attack(left);
    return;
  }
  int cell = CELL_IN_AIR;
  if (player.on_ground != 0) cell = player.walk_frame == 0 ? CELL_STANDING : player.walk_frame;
  draw_body(cell, !left);
}

void draw_hp_bar() {
  draw_bar(14, 44, player.hp, player.hp_max, BAR_FULL_HP);
  static char text[32];
  std::snprintf(text, sizeof text, "%d/%d", player.hp, player.hp_max);
  platform::draw_text(401, 15, text, platform::WHITE);
}

void draw_stamina_bar() {
  draw_bar(52, 60, player.stamina, player.stamina_max, BAR_FULL_STAMINA);
}
