// The services every game module reaches the machine through: window and frame, pictures,
// primitives, text, sounds, music, keyboard, joypads, waits, files under the game's root and
// the random generator. Game code includes this header only, never SDL.
//
// Coordinates are the 640x480 logical picture. Rectangles are left, top, right, bottom with
// the right and bottom edges exclusive. Handles are ints; -1 is invalid, and drawing or
// playing an invalid handle does nothing. Texts are Shift-JIS byte strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace platform {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int INVALID_HANDLE = -1;
constexpr int MAX_PADS = 16;
constexpr int PAD_BUTTONS = 32;
constexpr int PAD_POVS = 4;

struct Color {
  std::uint8_t r, g, b;
};

constexpr Color WHITE{255, 255, 255};
constexpr Color BLACK{0, 0, 0};

enum class BlendMode { None, Alpha, Add };

// A joypad in DirectInput's shape: axes -1000..1000, POVs in hundredths of a degree or -1
// when centred, buttons 128 when pressed.
struct JoypadState {
  std::int32_t x, y, z, rx, ry, rz;
  std::int32_t slider[2];
  std::int32_t pov[PAD_POVS];
  std::uint8_t buttons[PAD_BUTTONS];
};

// ---- Window and frame ------------------------------------------------------------------

// Pumps window messages. False once the window has been closed (the frame loop ends).
bool process_messages();
// Clears the drawing target to the background colour.
void clear_screen();
// Shows the picture drawn so far and waits for the next 60 Hz step.
void present();
// Waits ms milliseconds while the window stays responsive. Headless runs count it as zero.
void wait_ms(int ms);
// Full screen or a window, at once; the picture keeps its whole multiple on black either way
// (window_scale.h). Headless runs only remember the choice.
void set_full_screen(bool on);
bool full_screen();
// The window's size as a whole multiple of 640x480. The choices are 1..largest_window_scale(),
// the largest whose window fits the usable area of the window's display (at least 1).
int largest_window_scale();
// Sizes the window at `scale` times 640x480 (0, or more than fits: the largest that fits). In
// full screen the size waits for the window to come back. The player may still drag the window
// to any size; the picture then takes the largest whole multiple that fits it.
void set_window_scale(int scale);
// The scale last set (at start-up, the one the start options asked for).
int window_scale();

// ---- Pictures ------------------------------------------------------------------------

// Loads a whole picture; INVALID_HANDLE when it cannot be read.
int load_picture(const char* path);
// Cuts a picture into count cells of cell_w x cell_h, `across` to a row, into handles[0..count).
// Every handle is INVALID_HANDLE when the file cannot be read. Returns false then.
bool load_divided_picture(const char* path, int count, int across, int down, int cell_w, int cell_h,
                          int* handles);
void delete_picture(int handle);
// Top-left at (x, y). With `transparent`, pure black pixels are not drawn.
void draw_picture(int x, int y, int handle, bool transparent);
// The same, mirrored left to right.
void draw_picture_mirrored(int x, int y, int handle, bool transparent);
// Centred on (cx, cy), scaled, rotated clockwise by `angle` radians, optionally mirrored.
void draw_picture_rotated(int cx, int cy, double scale, double angle, int handle, bool transparent,
                          bool mirrored = false);

// ---- Primitives and draw state -------------------------------------------------------

void draw_box(int left, int top, int right, int bottom, Color color, bool filled);
void draw_line(int x1, int y1, int x2, int y2, Color color);
// Pictures are drawn at brightness/255 of their colour values.
void set_draw_brightness(int r, int g, int b);
// `param` 0..255 is the strength of Alpha and Add blending.
void set_blend_mode(BlendMode mode, int param);
void set_background_color(int r, int g, int b);

// ---- Text ----------------------------------------------------------------------------

void set_font_size(int size);
// Draws Shift-JIS text with its top-left at (x, y).
void draw_text(int x, int y, const char* sjis, Color color);

// ---- Sounds and music ----------------------------------------------------------------

// Loads a sound that can overlap itself `buffers` times; INVALID_HANDLE when unreadable.
int load_sound(const char* path, int buffers);
void delete_sound(int handle);
// 0 silent .. 255 full.
void set_sound_volume(int handle, int volume);
// Plays once in the background, from the start.
void play_sound(int handle);
bool sound_playing(int handle);
// The single one-shot sound file: starting one releases the previous one.
void play_sound_file(const char* path);
bool sound_file_playing();
// Streams a looping track; starting one stops the previous one.
void play_music(const char* path);
void set_music_volume(int volume);
void stop_music();

// ---- Keyboard and joypads ------------------------------------------------------------

// 256 bytes indexed by DirectInput scan code: 1 while the key is down, else 0.
void get_keyboard_state(std::uint8_t keys[256]);
int joypad_count();
// Slot 0..joypad_count()-1; a slot without a pad reads as neutral.
void get_joypad_state(int slot, JoypadState* state);

// ---- Random --------------------------------------------------------------------------

void seed_random(std::uint32_t seed);
// A random integer 0..n inclusive.
int random_int(int n);

// ---- Files under the game's root (the folder holding data/ and save/) -----------------

// False, and no path resolves under the root until the next call, when `dir` is empty or
// longer than MAX_ROOT_BYTES: nothing is read from or written to another folder instead.
bool set_root(const char* dir);
const char* root();
// save/ paths resolve under `dir` instead of the root from now on, until the next set_root.
// False (and save/ back under the root) when `dir` is empty or too long.
bool set_save_root(const char* dir);
// Opens root/relative_path with fopen's mode ("r", "w" or "a", with "b" or "+"); nullptr when
// it cannot be opened or is not a regular file (a folder, a named pipe, a socket, a device is
// no file). Opening never waits. Writing under save/ creates the folders above the file that are
// missing.
std::FILE* open_file(const char* relative_path, const char* mode);
bool remove_file(const char* relative_path);
// Whether a whole-file write keeps the file it replaces, as relative_path.bak.
enum class KeepPrevious { No, Yes };
// Writes root/relative_path whole or not at all: into root/relative_path.tmp, synced to the
// disk, then renamed over the old file and the folder synced, so a crash or a power cut at any
// point leaves the old file or the new one. With KeepPrevious::Yes the old file becomes
// relative_path.bak just before the rename (a crash between the two leaves only the .bak).
// False when the new file is not in place.
bool write_whole_file(const char* relative_path, const void* bytes, std::size_t size,
                      KeepPrevious keep = KeepPrevious::No);

}  // namespace platform
