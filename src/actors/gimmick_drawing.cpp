#include "actors/gimmick_drawing.h"

#include "actors/gimmicks.h"
#include "frame/resources.h"
#include "platform/platform.h"
#include "world/camera.h"
#include "world/tile_drawing.h"

int gimmick_pictures[GIMMICK_PICTURE_COUNT] = {platform::INVALID_HANDLE, platform::INVALID_HANDLE,
                                               platform::INVALID_HANDLE, platform::INVALID_HANDLE,
                                               platform::INVALID_HANDLE};

namespace {

constexpr const char* PICTURE_FILES[GIMMICK_PICTURE_COUNT] = {
    "data/image/yuka10.bmp", "data/image/yuka14.bmp", "data/image/yuka3.bmp",
    "data/image/yuka15.bmp", "data/image/yuka17.bmp",
};

// Where the crusher and pillar pictures start, from the reference point. Both pictures are
// 128 wide; the crusher's reaches up from the head's face, the pillar's spikes reach 96 each
// way from its centre.
constexpr float CRUSHER_PICTURE_LEFT = 64.0f;
constexpr float CRUSHER_PICTURE_TOP = 192.0f;
constexpr float PILLAR_PICTURE_LEFT = 64.0f;
constexpr float PILLAR_PICTURE_TOP = 96.0f;

// A gimmick this far off the screen cannot show any of itself. A falling floor keeps falling for
// as long as the stage lasts; its position is not turned into a screen integer once it is gone.
constexpr float OFF_SCREEN_MARGIN = 1024.0f;

bool near_screen(float sx, float sy) {
  return sx >= -OFF_SCREEN_MARGIN && sx <= platform::SCREEN_WIDTH + OFF_SCREEN_MARGIN &&
         sy >= -OFF_SCREEN_MARGIN && sy <= platform::SCREEN_HEIGHT + OFF_SCREEN_MARGIN;
}

void draw_at(float sx, float sy, int handle) {
  if (!near_screen(sx, sy)) return;
  platform::draw_picture(static_cast<int>(sx), static_cast<int>(sy), handle, true);
}

void draw_turned(float sx, float sy, int handle, double angle) {
  if (!near_screen(sx, sy)) return;
  platform::draw_picture_rotated(static_cast<int>(sx), static_cast<int>(sy), 1.0, angle, handle,
                                 true);
}

}  // namespace

void load_gimmick_pictures() {
  for (int i = 0; i < GIMMICK_PICTURE_COUNT; ++i)
    reload_picture(gimmick_pictures[i], PICTURE_FILES[i]);
}

void draw_gimmicks() {
  const float cx = static_cast<float>(camera_x);
  const float cy = static_cast<float>(camera_y);
  for (const Gimmick& g : gimmicks) {
    if (!g.active) continue;
    const float sx = g.x - cx;
    const float sy = g.y - cy;
    switch (g.kind) {
      case GIMMICK_RISING_LIFT:
      case GIMMICK_SLIDING_LIFT:
        draw_at(sx, sy, tile_sheet[LIFT_CELL]);
        break;
      case GIMMICK_FALLING_FLOOR:
        draw_at(sx - FALLING_FLOOR_HALF_LENGTH, sy - PLANK_HALF_THICKNESS,
                gimmick_pictures[PICTURE_FLOOR]);
        break;
      case GIMMICK_ROTATING_BAR:
      case GIMMICK_ROTATING_BAR_TURNED:
      case GIMMICK_COUNTER_BAR:
      case GIMMICK_COUNTER_BAR_TURNED:
        draw_turned(sx, sy, gimmick_pictures[PICTURE_BAR], gimmick_angle(g));
        break;
      case GIMMICK_SEESAW:
        draw_turned(sx, sy, gimmick_pictures[PICTURE_SEESAW], gimmick_angle(g));
        break;
      case GIMMICK_CRUSHER:
      case GIMMICK_CRUSHER_LOWERED:
        draw_at(sx - CRUSHER_PICTURE_LEFT, sy - CRUSHER_PICTURE_TOP,
                gimmick_pictures[PICTURE_CRUSHER]);
        break;
      case GIMMICK_SLIDING_PILLAR:
        draw_at(sx - PILLAR_PICTURE_LEFT, sy - PILLAR_PICTURE_TOP,
                gimmick_pictures[PICTURE_PILLAR]);
        break;
      default:
        break;
    }
  }
}
