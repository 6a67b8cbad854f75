// The hero on screen and his two status bars in the top-left corner. The game scene calls all
// three every frame, and so do the scenes that keep the stage visible behind them.
#pragma once

// Draws the hero's cell for his state, mirrored by facing, with the flying effect of an attack;
// while invulnerable he blinks. The invulnerability countdown lives here: one frame is taken
// off per drawn frame, and he is hidden whenever what is left is odd.
void draw_player();

// The screen's corner the two bars and the hit-point text cover (left, top, right, bottom,
// right and bottom exclusive): a stage keeps what a player must see out from under it.
constexpr int STATUS_BARS_LEFT = 31, STATUS_BARS_TOP = 13;
constexpr int STATUS_BARS_RIGHT = 500, STATUS_BARS_BOTTOM = 62;

// The hit-point bar with "hp/hp_max" beside it.
void draw_hp_bar();
// The stamina bar under it.
void draw_stamina_bar();
