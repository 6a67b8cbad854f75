/*
 * Integer arithmetic that fits the 640x480 picture into an output and picks whole window scales
 * for a display.
 */
#include "platform/window_scale.h"

#include "platform/platform.h"

namespace platform {

PictureRect picture_rect(int out_w, int out_h) {
  if (out_w <= 0 || out_h <= 0) return PictureRect{0, 0, 0, 0};
  // The tighter direction decides: 1920x1080 gives min(3, 2) = 2, so a 1280x960 picture at (320,
  // 60).
  const int whole =
      out_w / SCREEN_WIDTH < out_h / SCREEN_HEIGHT ? out_w / SCREEN_WIDTH : out_h / SCREEN_HEIGHT;
  int w = SCREEN_WIDTH * whole, h = SCREEN_HEIGHT * whole;
  if (whole == 0) {
    // Compare out_w/640 with out_h/480 without rounding: the narrower side decides the scale.
    w = out_w;
    h = out_h;
    // Cross-multiplied in 64 bits so that large outputs cannot overflow. For 600x480, 288000 is
    // not above 307200, so the width stays 600 and the height becomes 450, with bars of 15.
    if (static_cast<long long>(out_w) * SCREEN_HEIGHT >
        static_cast<long long>(out_h) * SCREEN_WIDTH) {
      w = static_cast<int>(static_cast<long long>(out_h) * SCREEN_WIDTH / SCREEN_HEIGHT);
    } else {
      h = static_cast<int>(static_cast<long long>(out_w) * SCREEN_HEIGHT / SCREEN_WIDTH);
    }
  }
  return PictureRect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

int largest_whole_scale(int usable_w, int usable_h, int decoration_w, int decoration_h) {
  const int room_w = usable_w - (decoration_w > 0 ? decoration_w : 0);
  const int room_h = usable_h - (decoration_h > 0 ? decoration_h : 0);
  int scale = room_w / SCREEN_WIDTH < room_h / SCREEN_HEIGHT ? room_w / SCREEN_WIDTH
                                                             : room_h / SCREEN_HEIGHT;
  if (scale > MAX_WINDOW_SCALE) scale = MAX_WINDOW_SCALE;
  // Decorations larger than the usable area make the room negative; the scale still comes out as
  // 1.
  return scale < 1 ? 1 : scale;
}

int scale_within(int asked, int largest) {
  return asked <= 0 || asked > largest ? largest : asked;
}

// With the present constants this is min(1920 / 640, 1080 / 480) = 2.
int headless_largest_window_scale() {
  return largest_whole_scale(HEADLESS_DISPLAY_WIDTH, HEADLESS_DISPLAY_HEIGHT, 0, 0);
}

}  // namespace platform
