// The game-facing calls: shared argument checks, the draw state and the sound record, then
// the installed devices do the work.
#include "platform/platform.h"

#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/null/null_video.h"
#include "platform/null/scripted_input.h"
#include "platform/null/silent_clock_audio.h"
#include "platform/window_scale.h"

namespace platform {

namespace {

constexpr int DEFAULT_FONT_SIZE = 16;
constexpr int MAX_FONT_SIZE = 128;
constexpr int NAME_BYTES = 160;

// White brightness, no blending and a black background: the state that reset_front_state() returns
// to.
constexpr DrawState START_DRAW_STATE{
    255, 255, 255, BlendMode::None, 255, Color{0, 0, 0}, DEFAULT_FONT_SIZE};

VideoDevice* video_device = nullptr;
AudioDevice* audio_device = nullptr;
InputDevice* input_device = nullptr;
bool relaying = false;  // the game reads the scripted input while the devices stay open

// Handed to the device with each draw call, so a change affects later draws only.
DrawState state = START_DRAW_STATE;

// Names played since begin_frame_record(). The count may exceed the capacity, so it is no safe
// index by itself.
char recorded[SOUND_RECORD_CAPACITY][NAME_BYTES];
int recorded_count = 0;

char music_name[NAME_BYTES];
bool music_on = false;

// Falls back to the null device, so the calls below work before install_devices() has ever run.
VideoDevice& video() {
  return video_device ? *video_device : null_video();
}
AudioDevice& audio() {
  return audio_device ? *audio_device : silent_clock_audio();
}
// The installed input, whatever the relay says; input() is the one that honours it.
InputDevice& devices() {
  return input_device ? *input_device : scripted_input();
}
// What the game reads.
InputDevice& input() {
  return relaying ? scripted_input() : devices();
}

// Data files the game asked for and could not have, each named once on standard error however
// often it is asked for again (a sound played every step): by a hash of the path as the game
// gave it, in a fixed table, so that a missing file costs no allocation in the frame loop.
constexpr int NOTED_CAPACITY = 512;
std::uint64_t noted_files[NOTED_CAPACITY];
int noted_count = 0;
char program_name[32] = "morvik";

// The 64-bit FNV-1a hash: mix in a byte, then multiply. The cast keeps bytes above 127 from being
// sign-extended, so the result does not depend on whether char is signed.
std::uint64_t path_hash(const char* path) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char* c = path; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
  return h;
}

// Says once that `path` (full: `full`) could not be loaded, and whether it is missing or
// cannot be decoded; the game goes on without it.
void note_unreadable(const char* path, const char* full) {
  // An empty or null path names no file, so there is nothing to report.
  if (path == nullptr || path[0] == 0) return;
  const std::uint64_t h = path_hash(path);
  for (int i = 0; i < noted_count; ++i) {
    if (noted_files[i] == h) return;
  }
  // With the table full, new files go unreported; printing them without noting them would repeat
  // the message at every request.
  if (noted_count == NOTED_CAPACITY) return;
  noted_files[noted_count++] = h;
  // Opening the file again tells the two cases apart: if it opens, the device refused its
  // contents. A path that could not be resolved has no `full` and is reported as missing.
  std::FILE* f = full != nullptr ? std::fopen(full, "rb") : nullptr;
  if (f != nullptr) std::fclose(f);
  // `f` is already closed here and is only compared with null.
  std::fprintf(stderr, "%s: %s %s; going on without it\n", program_name, path,
               f != nullptr ? "cannot be decoded" : "is missing");
}

int clamp(int v, int lo, int hi) {
  return v < lo ? lo : v > hi ? hi : v;
}

void record_sound(const char* name) {
  if (recorded_count < SOUND_RECORD_CAPACITY) {
    std::snprintf(recorded[recorded_count], NAME_BYTES, "%s", name ? name : "");
  }
  // Counts even the names that did not fit, so the total stays true while recorded_sound() gives
  // null for the surplus.
  ++recorded_count;
}

}  // namespace

void set_program_name(const char* name) {
  std::snprintf(program_name, sizeof program_name, "%s", name != nullptr ? name : "");
}

// ---- Set-up --------------------------------------------------------------------------

void install_devices(VideoDevice* v, AudioDevice* a, InputDevice* i) {
  // Null selects the built-in device. The pointers are only stored, never deleted, so a device
  // must stay alive until another one replaces it.
  VideoDevice* next_video = v ? v : &null_video();
  AudioDevice* next_audio = a ? a : &silent_clock_audio();
  InputDevice* next_input = i ? i : &scripted_input();
  // Runs before the pointers change, because video() must still return the outgoing device.
  // Installing the same device again does not release it, so its loaded pictures survive.
  if (&video() != next_video) video().release();
  if (&audio() != next_audio) audio().release();
  if (&devices() != next_input) devices().release();
  // A relay belongs to the previous set of devices and must be asked for again.
  relaying = false;
  video_device = next_video;
  audio_device = next_audio;
  input_device = next_input;
}

// Resets only what is kept here: the draw state, the sound record and the music name. Devices keep
// their pictures, sounds and any music.
void reset_front_state() {
  state = START_DRAW_STATE;
  recorded_count = 0;
  music_on = false;
  music_name[0] = 0;
}

const DrawState& draw_state() {
  return state;
}

int live_picture_count() {
  return video().live_pictures();
}

int live_sound_count() {
  return audio().live_sounds();
}

bool save_screenshot(const char* png_path) {
  return png_path && video().save_screenshot(png_path);
}

bool read_screen(std::uint32_t* rgb) {
  return rgb && video().read_screen(rgb);
}

bool save_png(const char* png_path, const std::uint32_t* rgb, int w, int h) {
  return png_path && rgb && w > 0 && h > 0 && video().save_png(png_path, rgb, w, h);
}

void set_frame_pacing(bool on) {
  video().set_frame_pacing(on);
}

void request_window_close() {
  video().request_close();
}

void end_sound_frame() {
  audio().end_sound_frame();
}

std::int64_t sound_frame() {
  return audio().sound_frame();
}

void begin_frame_record() {
  // Old names stay in the array but are out of reach, since recorded_sound() checks against the
  // count.
  recorded_count = 0;
}

int recorded_sound_count() {
  return recorded_count;
}

const char* recorded_sound(int index) {
  // Both limits matter: the count hides names from earlier frames, and the capacity guards against
  // a count that ran past the array.
  if (index < 0 || index >= recorded_count || index >= SOUND_RECORD_CAPACITY) return nullptr;
  return recorded[index];
}

// The path as the game gave it, cut to fit NAME_BYTES, or null when nothing plays. The pointer
// refers to a shared buffer that the next successful play_music() overwrites.
const char* current_music() {
  return music_on ? music_name : nullptr;
}

int loaded_sounds(LoadedSound* out, int cap) {
  // Without an array the capacity becomes 0, so the call can be used just to count.
  return audio().loaded_sounds(out, out ? cap : 0);
}

// ---- Window and frame ------------------------------------------------------------------

bool process_messages() {
  return video().process_messages();
}

void clear_screen() {
  video().clear_screen(state.background);
}

void present() {
  video().present();
}

void wait_ms(int ms) {
  if (ms > 0) video().wait_ms(ms);
}

void set_full_screen(bool on) {
  video().set_full_screen(on);
}

bool full_screen() {
  return video().full_screen();
}

int largest_window_scale() {
  // Never below 1, so the range passed to scale_within() always holds at least one scale.
  const int largest = video().largest_window_scale();
  return largest < 1 ? 1 : largest;
}

void set_window_scale(int scale) {
  video().set_window_scale(scale_within(scale, largest_window_scale()));
}

int window_scale() {
  return video().window_scale();
}

// ---- Pictures --------------------------------------------------------------------------

int load_picture(const char* path) {
  char full[MAX_PATH_BYTES];
  const bool resolved = resolve_path(path, full, sizeof full);
  // `full` is used only when the path resolved; otherwise the device is not asked at all.
  const int handle = resolved ? video().load_picture(full) : INVALID_HANDLE;
  if (handle == INVALID_HANDLE) note_unreadable(path, resolved ? full : nullptr);
  return handle;
}

bool load_divided_picture(const char* path, int count, int across, int down, int cell_w, int cell_h,
                          int* handles) {
  if (!handles || count <= 0) return false;
  // Done before the grid and the path are checked, so every failure past this point leaves only
  // invalid handles.
  for (int i = 0; i < count; ++i) handles[i] = INVALID_HANDLE;
  // The grid must have room for all the cells: 4 by 3 holds 10, 4 by 2 does not. The product is
  // taken in long long because 100000 by 100000 would overflow an int.
  const bool grid_ok = across > 0 && down > 0 && cell_w > 0 && cell_h > 0 &&
                       static_cast<long long>(across) * down >= count;
  char full[MAX_PATH_BYTES];
  // A bad grid is the caller's mistake and not the file's, so it is not noted as unreadable.
  if (!grid_ok) return false;
  const bool resolved = resolve_path(path, full, sizeof full);
  if (resolved &&
      video().load_divided_picture(full, CellGrid{count, across, down, cell_w, cell_h}, handles)) {
    return true;
  }
  note_unreadable(path, resolved ? full : nullptr);
  return false;
}

void delete_picture(int handle) {
  // INVALID_HANDLE is negative, so deleting a picture that failed to load does nothing.
  if (handle >= 0) video().delete_picture(handle);
}

// Scale 1 and angle 0 fill the fields that only rotated drawing varies. The handle is passed on
// unchecked, which lets the null video count invalid ones as skipped.
void draw_picture(int x, int y, int handle, bool transparent) {
  video().draw_picture(DrawnPicture{PictureKind::Plain, handle, x, y, 1.0, 0.0, transparent, false},
                       state);
}

void draw_picture_mirrored(int x, int y, int handle, bool transparent) {
  video().draw_picture(
      DrawnPicture{PictureKind::Mirrored, handle, x, y, 1.0, 0.0, transparent, true}, state);
}

// `cx` and `cy` travel in the same fields as the x and y of the other two calls; the kind tells
// the device how to read them.
void draw_picture_rotated(int cx, int cy, double scale, double angle, int handle, bool transparent,
                          bool mirrored) {
  video().draw_picture(
      DrawnPicture{PictureKind::Rotated, handle, cx, cy, scale, angle, transparent, mirrored},
      state);
}

// ---- Primitives and draw state -----------------------------------------------------------

void draw_box(int left, int top, int right, int bottom, Color color, bool filled) {
  video().draw_box(DrawnBox{left, top, right, bottom, color, filled}, state);
}

void draw_line(int x1, int y1, int x2, int y2, Color color) {
  video().draw_line(DrawnLine{x1, y1, x2, y2, color}, state);
}

void set_draw_brightness(int r, int g, int b) {
  // Out-of-range values are limited, not wrapped: 300 becomes 255 and -5 becomes 0.
  state.bright_r = clamp(r, 0, 255);
  state.bright_g = clamp(g, 0, 255);
  state.bright_b = clamp(b, 0, 255);
}

void set_blend_mode(BlendMode mode, int param) {
  state.blend = mode;
  state.blend_param = clamp(param, 0, 255);
}

void set_background_color(int r, int g, int b) {
  // Clamping has to come before the cast, which would otherwise turn 256 into 0.
  state.background = Color{static_cast<std::uint8_t>(clamp(r, 0, 255)),
                           static_cast<std::uint8_t>(clamp(g, 0, 255)),
                           static_cast<std::uint8_t>(clamp(b, 0, 255))};
}

// ---- Text --------------------------------------------------------------------------------

void set_font_size(int size) {
  // Too small means the default and too large means the maximum: 0 gives 16, 200 gives 128.
  state.font_size = size < 1 ? DEFAULT_FONT_SIZE : size > MAX_FONT_SIZE ? MAX_FONT_SIZE : size;
}

void draw_text(int x, int y, const char* sjis, Color color) {
  if (sjis) video().draw_text(x, y, sjis, color, state);
}

// ---- Sounds and music --------------------------------------------------------------------

int load_sound(const char* path, int buffers) {
  char full[MAX_PATH_BYTES];
  const bool resolved = resolve_path(path, full, sizeof full);
  // The device gets the resolved path to read and the game's own path as the name, which is what
  // the sound record later shows.
  const int handle = resolved ? audio().load_sound(full, path, buffers) : INVALID_HANDLE;
  if (handle == INVALID_HANDLE) note_unreadable(path, resolved ? full : nullptr);
  return handle;
}

void delete_sound(int handle) {
  if (handle >= 0) audio().delete_sound(handle);
}

void set_sound_volume(int handle, int volume) {
  if (handle >= 0) audio().set_sound_volume(handle, clamp(volume, 0, 255));
}

void play_sound(int handle) {
  // Recorded only when the device really started it, so a stale handle leaves no entry.
  if (handle >= 0 && audio().play_sound(handle)) record_sound(audio().sound_name(handle));
}

bool sound_playing(int handle) {
  return handle >= 0 && audio().sound_playing(handle);
}

void play_sound_file(const char* path) {
  char full[MAX_PATH_BYTES];
  if (!resolve_path(path, full, sizeof full)) {
    // A null path makes the silent device drop its previous one-shot, so an unresolved path ends
    // the earlier sound just as an unreadable file does.
    audio().play_sound_file(nullptr);
    note_unreadable(path, nullptr);
    return;
  }
  if (audio().play_sound_file(full)) {
    // One-shot files join the same record as loaded sounds, in the order they were started.
    record_sound(path);
  } else {
    note_unreadable(path, full);
  }
}

bool sound_file_playing() {
  return audio().sound_file_playing();
}

void play_music(const char* path) {
  char full[MAX_PATH_BYTES];
  // Cleared first, so that after either kind of failure current_music() gives null and not the
  // earlier name.
  music_on = false;
  if (!resolve_path(path, full, sizeof full)) {
    // With no path to hand over, the device is told to stop; otherwise the earlier music could go
    // on under a null current_music().
    audio().stop_music();
    note_unreadable(path, nullptr);
    return;
  }
  if (audio().play_music(full)) {
    std::snprintf(music_name, sizeof music_name, "%s", path);
    music_on = true;
  } else {
    note_unreadable(path, full);
  }
}

void set_music_volume(int volume) {
  audio().set_music_volume(clamp(volume, 0, 255));
}

void stop_music() {
  audio().stop_music();
  music_on = false;
}

// ---- Keyboard and joypads ----------------------------------------------------------------

void relay_input(bool on) {
  // Takes effect at the next read. Nothing is copied or released, so the scripted input still
  // holds whatever was last set.
  relaying = on;
}

bool input_relayed() {
  return relaying;
}

// Reads the installed devices even while the game is relayed, so live input can be picked up and
// passed on through the script. `pad_count` must not be null, and `pads` needs room for MAX_PADS
// entries.
void read_devices(std::uint8_t keys[256], int* pad_count, JoypadState pads[MAX_PADS]) {
  InputDevice& d = devices();
  d.get_keyboard_state(keys);
  const int n = clamp(d.joypad_count(), 0, MAX_PADS);
  *pad_count = n;
  // Fills every entry, so pads that are not connected read as neutral and not as leftovers of the
  // caller's array.
  for (int p = 0; p < MAX_PADS; ++p) {
    if (p < n)
      d.get_joypad_state(p, &pads[p]);
    else
      pads[p] = neutral_joypad();
  }
}

void get_keyboard_state(std::uint8_t keys[256]) {
  if (keys) input().get_keyboard_state(keys);
}

int joypad_count() {
  // Limited so that a loop up to this count stays within arrays of MAX_PADS.
  return clamp(input().joypad_count(), 0, MAX_PADS);
}

void get_joypad_state(int slot, JoypadState* state_out) {
  if (!state_out) return;
  // A slot outside the range reads as a neutral pad, and the device never sees the bad index.
  if (slot < 0 || slot >= MAX_PADS) {
    *state_out = neutral_joypad();
    return;
  }
  input().get_joypad_state(slot, state_out);
}

}  // namespace platform
