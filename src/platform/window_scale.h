// How the 640x480 picture fills a window or a screen, and how large a window the display
// takes. Pixel art stays crisp only at a whole multiple, where every pixel of the picture
// becomes the same square of screen pixels; a fractional scale makes some pixels one screen
// pixel wider than their neighbours. So the picture takes the largest whole multiple that fits
// and black bars around it, and falls back to the largest fractional scale only when even one
// whole picture does not fit.
#pragma once

namespace platform {

struct PictureRect {
  int x, y, w, h;
};

// The rectangle the picture fills in an output of out_w x out_h pixels: centred, at the largest
// whole multiple of 640x480 that fits; when even 1x does not fit, as large as fits with its
// aspect kept. Empty for an empty output.
PictureRect picture_rect(int out_w, int out_h);

// The largest whole multiple of 640x480 whose window, with `decoration_w` x `decoration_h` of
// frame and title bar around it, fits a usable area of usable_w x usable_h; at least 1, since a
// window smaller than the picture is no use to anyone.
int largest_whole_scale(int usable_w, int usable_h, int decoration_w, int decoration_h);

// The scale a window takes when `asked` for one: `asked` when it fits, else (and for 0, "no
// choice made") the largest that fits.
int scale_within(int asked, int largest);

// The window sizes offered and kept: a scale is 1..MAX_WINDOW_SCALE (a 16K display is 25x
// 640; this keeps window sizes far from overflowing).
constexpr int MAX_WINDOW_SCALE = 32;

// A run with no display (the runner, the tests) behaves as on a 1920x1080 display without
// decorations, so that its options menu offers the same sizes on every machine.
constexpr int HEADLESS_DISPLAY_WIDTH = 1920;
constexpr int HEADLESS_DISPLAY_HEIGHT = 1080;
int headless_largest_window_scale();

}  // namespace platform
