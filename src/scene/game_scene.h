// The game scene: the task that runs the world while the hero plays, keeps him inside it, and
// frames him with the camera.
#pragma once

// The scene's own keys, by DirectInput scan code.
constexpr int KEY_W = 0x11;  // held: the game runs slowly (half a second a frame)
constexpr int KEY_T = 0x14;  // held: back to the title
constexpr int KEY_S = 0x1F;  // held: the hero stops dead

// Start does nothing; Top updates the world and then frames and draws it; Covered (a window,
// menu or stage change lies over the scene) only frames and draws the frozen world.
void game_scene_task(int phase);

// The stage as the camera shows it, without the hero, his shots and bars: gimmicks, tiles,
// enemies and bosses, characters. The game scene draws it every frame; the runner's stage
// image draws it window by window over a whole stage.
void draw_stage_contents();

// Puts the hero back inside the world, 0..width x 32 and 0..height x 32; a clamp that fires
// also stops him.
void clamp_player_to_world();

// Scrolls to keep the hero 250..390 pixels from the screen's left edge and 200..280 from its
// top, without showing anything beyond the stage's edges; a stage smaller than the screen is
// centred on it instead.
void update_camera();
