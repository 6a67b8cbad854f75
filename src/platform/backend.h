// Setting the platform layer up: which backends serve the game's calls, and what the entry
// points, the headless runner and the tests reach beside the game-facing calls of platform.h.
//
// Three kinds of backend, chosen at run time:
// - SDL2 (morvik_sdl): a real window, or an offscreen 640x480 picture drawn by the same code;
//   sounds through SDL2_mixer, or on a silent clock; keyboard and joypads, or scripted input.
// - null (morvik_core): draws nothing but keeps a record of the drawing calls, plays on the
//   silent clock, reads scripted input. Unit tests run on it.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// ---- Choosing the backends -----------------------------------------------------------

enum class Video { Window, Offscreen, Null };
enum class Audio { Device, SilentClock };
// Relayed: the keyboard and pads are open, but the game reads the scripted input, which the
// entry point sets each frame from read_devices() (recording a game) or from a script
// (playing one back in the window), so that every read within a frame sees the same input.
enum class InputSource { Devices, Scripted, Relayed };

struct StartOptions {
  Video video = Video::Window;
  Audio audio = Audio::Device;
  InputSource input = InputSource::Devices;
  bool full_screen = false;
  // The window's size in whole multiples of 640x480; 0: the largest that fits the display.
  int window_scale = 0;
  const char* title = "Morvik";
};

// In morvik_sdl. Opens what the options ask for; false when SDL cannot start (the game then
// exits with -1). Frame pacing starts on. The root becomes the executable's folder unless
// set_root was called before. A window seeds the random generator from the clock, as a
// game start does; headless runs keep the seed they set.
//
// A window is refused on SDL's offscreen or dummy video driver unless SDL_VIDEODRIVER names
// it: with no display the game would otherwise run on unseen.
bool start(const StartOptions& options);
// Why the last start() failed, one line for the player ("no display was found"); nullptr
// after a start that succeeded.
const char* start_failure();
// Releases every picture, sound and font, closes the window and SDL. The null backends
// serve the calls afterwards.
void shut_down();

// In morvik_core. Null video, silent-clock audio and scripted input, all emptied: no
// pictures or sounds loaded, no input held, draw state and record reset, clock at frame 0,
// random seed 1, pacing off. Callable repeatedly; each call starts from a clean slate.
void use_null_backends();

// ---- Scripted input ------------------------------------------------------------------

// With relayed input: whether the game reads the scripted input (on) or the devices (off).
// Installing devices turns it off; start() turns it on for InputSource::Relayed.
void relay_input(bool on);
bool input_relayed();
// The keyboard and pads as the devices hold them now, whichever input the game reads: bytes
// by DirectInput scan code (1 = down), and pads 0..*pad_count-1 (the rest at rest). Keys the
// window keeps for itself (the full-screen switch) are not among them.
void read_devices(std::uint8_t keys[256], int* pad_count, JoypadState pads[MAX_PADS]);

// What the scripted keyboard holds from now on (bytes by DirectInput scan code, 1 = down).
void set_scripted_keyboard(const std::uint8_t keys[256]);
// Pads 0..count-1 are connected and read as given; count is clamped to 0..MAX_PADS.
void set_scripted_pads(int count, const JoypadState* pads);

// ---- The sound clock and the sound record ----------------------------------------------

// Advances the sound clock by one frame; every frame loop calls it after presenting, the
// window's as well as the runner's. A sound is "still playing" for ceil(seconds * 60) frames
// counted from the frame it starts in, on the silent clock and on the mixer alike (the mixer
// still plays it aloud for as long as it lasts): what the game waits for is then counted in
// its own frames, not in wall time, and a recorded game plays back frame for frame.
void end_sound_frame();
// Frames counted by end_sound_frame since the audio was set up.
std::int64_t sound_frame();

// The sound record: paths (as the game gave them) of the sounds started since the last
// begin_frame_record(), in order, handles and one-shot files alike. Only sounds that really
// started are listed: an invalid handle or a missing file starts nothing. The runner calls
// begin_frame_record() at the top of each frame and reads the record after it. Up to
// SOUND_RECORD_CAPACITY paths are kept; later ones are counted but not listed.
constexpr int SOUND_RECORD_CAPACITY = 64;
void begin_frame_record();
int recorded_sound_count();
const char* recorded_sound(int index);  // nullptr outside 0..count-1 or past the capacity
// The looping track now playing (its path as the game gave it), or nullptr.
const char* current_music();
// The sounds loaded now, with the volume (0..255) each was last given, in the audio's own
// order: how tests hear what a player would. Fills out[0..cap) and returns how many sounds
// are loaded. Only the silent clock keeps this; other audio returns 0.
struct LoadedSound {
  const char* name;  // the path as the game gave it
  int volume;
};
int loaded_sounds(LoadedSound* out, int cap);

// How long a sound file lasts, for the silent clock: in sample frames at `rate` per second.
// readable false when the file cannot be decoded.
struct SoundLength {
  bool readable;
  std::int64_t samples;
  int rate;
};
using SoundLengthProbe = SoundLength (*)(const char* full_path);
// morvik_sdl installs a decoder here when it starts; without one, a file that opens is
// readable with length 0 (never "still playing").
void set_sound_length_probe(SoundLengthProbe probe);

// ---- Window, frame and picture -------------------------------------------------------

// The 640x480 picture as the window shows it after the last present, as PNG. Offscreen and
// Window only: false for null video or when the file cannot be written.
bool save_screenshot(const char* png_path);
// The same picture as SCREEN_WIDTH x SCREEN_HEIGHT pixels, 0xRRGGBB, row by row, into `rgb`.
// Offscreen and Window only: false for null video.
bool read_screen(std::uint32_t* rgb);
// Writes w x h pixels (0xRRGGBB, row by row) as a PNG, for pictures larger than the screen
// put together from several frames. False for null video or when the file cannot be written.
bool save_png(const char* png_path, const std::uint32_t* rgb, int w, int h);
// Off: present() returns at once (the runner's back-to-back frames).
void set_frame_pacing(bool on);
// As if the player closed the window: process_messages() returns false from now on.
void request_window_close();

// ---- The draw state and the null video's record --------------------------------------

struct DrawState {
  int bright_r, bright_g, bright_b;
  BlendMode blend;
  int blend_param;
  Color background;
  int font_size;
};
const DrawState& draw_state();

enum class PictureKind { Plain, Mirrored, Rotated };

struct DrawnPicture {
  PictureKind kind;
  int handle;
  int x, y;  // top-left, or the centre for Rotated
  double scale, angle;
  bool transparent, mirrored;
};

struct DrawnBox {
  int left, top, right, bottom;
  Color color;
  bool filled;
};

struct DrawnLine {
  int x1, y1, x2, y2;
  Color color;
};

constexpr int DRAWN_TEXT_BYTES = 256;
struct DrawnText {
  int x, y;
  Color color;
  int font_size;
  char sjis[DRAWN_TEXT_BYTES];  // cut at a whole character when longer
};

// The last KEEP entries of one kind of call; newest(0) is the latest.
template <typename T, int KEEP>
struct RecentCalls {
  T entries[KEEP];
  int total;  // calls since the last reset, also those no longer kept

  int kept() const { return total < KEEP ? total : KEEP; }
  const T* newest(int back) const {
    if (back < 0 || back >= kept()) return nullptr;
    return &entries[(total - 1 - back) % KEEP];
  }
  void add(const T& e) { entries[total++ % KEEP] = e; }
};

constexpr int DRAW_RECORD_KEEP = 64;
struct DrawRecord {
  int clears;
  int presents;
  int skipped_pictures;  // draws of an invalid handle: they drew nothing
  RecentCalls<DrawnPicture, DRAW_RECORD_KEEP> pictures;
  RecentCalls<DrawnBox, DRAW_RECORD_KEEP> boxes;
  RecentCalls<DrawnLine, DRAW_RECORD_KEEP> lines;
  RecentCalls<DrawnText, DRAW_RECORD_KEEP> texts;
};
// What the null video was asked to draw since the last reset.
const DrawRecord& draw_record();
void reset_draw_record();

// ---- Devices: one implementation per backend -----------------------------------------
//
// The calls of platform.h land here after the shared checks (argument ranges, root-relative
// paths). Paths handed to devices are full paths; `name` is the path as the game gave it.

struct CellGrid {
  int count, across, down, cell_w, cell_h;
};

class VideoDevice {
 public:
  virtual ~VideoDevice() = default;
  virtual bool process_messages() = 0;
  virtual void clear_screen(Color background) = 0;
  virtual void present() = 0;
  virtual void wait_ms(int ms) = 0;
  virtual void set_frame_pacing(bool on) = 0;
  virtual void request_close() = 0;
  virtual void set_full_screen(bool on) = 0;
  virtual bool full_screen() = 0;
  // At least 1.
  virtual int largest_window_scale() = 0;
  // 1..largest_window_scale(), checked by the caller.
  virtual void set_window_scale(int scale) = 0;
  virtual int window_scale() = 0;
  virtual int load_picture(const char* full_path) = 0;
  // Fills handles[0..grid.count); false and all invalid when the file cannot be read.
  virtual bool load_divided_picture(const char* full_path, const CellGrid& grid, int* handles) = 0;
  virtual void delete_picture(int handle) = 0;
  virtual void draw_picture(const DrawnPicture& call, const DrawState& state) = 0;
  virtual void draw_box(const DrawnBox& call, const DrawState& state) = 0;
  virtual void draw_line(const DrawnLine& call, const DrawState& state) = 0;
  virtual void draw_text(int x, int y, const char* sjis, Color color, const DrawState& state) = 0;
  virtual bool save_screenshot(const char* png_path) = 0;
  virtual bool read_screen(std::uint32_t* rgb) = 0;
  virtual bool save_png(const char* png_path, const std::uint32_t* rgb, int w, int h) = 0;
  // Picture handles loaded and not deleted (each cell of a divided picture is one).
  virtual int live_pictures() = 0;
  // Frees everything the device holds; it may be installed again afterwards.
  virtual void release() = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int load_sound(const char* full_path, const char* name, int buffers) = 0;
  virtual void delete_sound(int handle) = 0;
  virtual void set_sound_volume(int handle, int volume) = 0;
  // True when the sound started (the handle was valid).
  virtual bool play_sound(int handle) = 0;
  virtual bool sound_playing(int handle) = 0;
  virtual const char* sound_name(int handle) = 0;
  virtual int loaded_sounds(LoadedSound*, int) { return 0; }
  virtual bool play_sound_file(const char* full_path) = 0;
  virtual bool sound_file_playing() = 0;
  // True when the track started; the previous one stops either way.
  virtual bool play_music(const char* full_path) = 0;
  virtual void set_music_volume(int volume) = 0;
  virtual void stop_music() = 0;
  virtual void end_sound_frame() = 0;
  virtual std::int64_t sound_frame() = 0;
  // Sound handles loaded and not deleted.
  virtual int live_sounds() = 0;
  virtual void release() = 0;
};

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  virtual void get_keyboard_state(std::uint8_t keys[256]) = 0;
  virtual int joypad_count() = 0;
  virtual void get_joypad_state(int slot, JoypadState* state) = 0;
  virtual void release() = 0;
};

// Installs the devices that serve the game's calls from now on, releasing the ones they
// replace. A nullptr keeps the null device of that kind.
void install_devices(VideoDevice* video, AudioDevice* audio, InputDevice* input);
// Resets the draw state, the sound record and the current track to their start values.
void reset_front_state();
// ---- Files under the root -------------------------------------------------------------

constexpr int MAX_PATH_BYTES = 4096;
// The longest root: the game's own names under it (save/keyconfig.dat.tmp, data/...) must fit.
constexpr int MAX_ROOT_BYTES = MAX_PATH_BYTES - 256;
// root/relative into out; an absolute path stays as it is. False for nullptr, an empty path
// or one that does not fit.
bool resolve_path(const char* relative, char* out, int cap);
// True once set_root has been called.
bool root_was_set();

// The steps of a whole-file write (platform.h), in the order it takes them; KeepPrevious only
// when it keeps the old file.
enum class WriteStep {
  OpenTemporary,
  Write,
  SyncFile,
  CloseFile,
  KeepPrevious,
  Rename,
  SyncFolder,
};
// None: the step runs. Fail: its call fails, and the write cleans up as it would. Stop: the
// write ends there and then, as if the program were killed (halfway through Write).
enum class WriteFault { None, Fail, Stop };
using WriteHook = WriteFault (*)(WriteStep step);
// For tests: asked before every step of every whole-file write; nullptr: every step runs.
void set_write_hook(WriteHook hook);

// In morvik_sdl: the root becomes the running program's folder, where the build lays out
// data/ and save/ beside the binaries. False when that folder cannot be found or taken (no
// path resolves then).
bool set_root_to_program_folder();
// In morvik_sdl: data/ and save/ where the game keeps them (game_folders.h): beside the program
// for a build folder or a portable copy, in the installed data folder and the user's data
// folder for an installed game. False when the program's folder cannot be found or taken.
bool set_game_folders();

// A picture, sound or track that cannot be loaded is named once on standard error, after this
// name ("morvik" unless set), and the game goes on without it.
void set_program_name(const char* name);

// Picture and sound handles loaded and not yet deleted, in whichever devices serve the game:
// a long run that keeps loading without releasing shows here.
int live_picture_count();
int live_sound_count();

// The seed last given to seed_random: the one a window's start-up took from the clock.
std::uint32_t random_seed();

// A pad at rest: axes 0, POVs centred (-1), no button.
JoypadState neutral_joypad();

}  // namespace platform
