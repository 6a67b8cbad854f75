// Window and drawing on SDL2. Everything is drawn into a 640x480 canvas; present() makes it the
// shown picture (the shown picture before it becomes the next canvas), which the window scales up
// by nearest neighbour to the rectangle picture_rect gives (a whole multiple on black) and which
// screenshots save. Offscreen runs draw the same way with SDL's software renderer and no window at
// all.
//
// The picture is scaled as a whole, from a render target, rather than through SDL's logical
// size: with a logical size every draw call is scaled on its own, so rotated pictures and lines
// would be drawn at the screen's finer resolution, with pixels smaller than the art's. Screenshots
// read the picture at 640x480 whatever size the window has.
#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include "platform/backend.h"
#include "platform/null/frame_pacer.h"
#include "platform/null/handle_table.h"
#include "platform/sdl/text_renderer.h"

namespace platform {

class SdlVideo final : public VideoDevice {
 public:
  // Window or Offscreen. False when the window or the renderer cannot be made.
  bool open(const StartOptions& options);
  // Called with false when the window goes inactive (the game stops) and true when it is back.
  void set_activity_hook(void (*hook)(bool active)) { activity_hook_ = hook; }

  bool process_messages() override;
  void clear_screen(Color background) override;
  void present() override;
  void wait_ms(int ms) override;
  void set_frame_pacing(bool on) override;
  void request_close() override { quit_ = true; }
  void set_full_screen(bool on) override;
  bool full_screen() override;
  int largest_window_scale() override;
  void set_window_scale(int scale) override;
  int window_scale() override { return window_scale_; }
  int load_picture(const char* full_path) override;
  bool load_divided_picture(const char* full_path, const CellGrid& grid, int* handles) override;
  void delete_picture(int handle) override;
  void draw_picture(const DrawnPicture& call, const DrawState& state) override;
  void draw_box(const DrawnBox& call, const DrawState& state) override;
  void draw_line(const DrawnLine& call, const DrawState& state) override;
  void draw_text(int x, int y, const char* sjis, Color color, const DrawState& state) override;
  bool save_screenshot(const char* png_path) override;
  bool read_screen(std::uint32_t* rgb) override;
  bool save_png(const char* png_path, const std::uint32_t* rgb, int w, int h) override;
  int live_pictures() override { return pictures_.size(); }
  void release() override;

 private:
  static constexpr int MAX_SHEETS = 1024;

  // One loaded file: a plain texture, and one where pure black is see-through.
  struct Sheet {
    SDL_Texture* opaque;
    SDL_Texture* keyed;
    int refs;
  };
  struct Picture {
    int sheet;
    SDL_Rect source;
  };

  int load_sheet(const char* full_path, int* w, int* h);
  void unref_sheet(int sheet);
  void handle_event(const SDL_Event& event);
  void show_in_window();
  void choose_vsync();
  void pace();
  void set_active(bool active);
  // Gives the window the size of window_scale_, centred in the usable area.
  void apply_window_size();
  void clear_now();

  bool offscreen_ = false;
  bool offscreen_full_screen_ = false;  // what a headless run was asked for
  int window_scale_ = 1;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* canvas_ = nullptr;
  SDL_Texture* shown_ = nullptr;
  Sheet sheets_[MAX_SHEETS] = {};
  HandleTable<Picture, 12> pictures_;
  TextRenderer text_;

  // The canvas's clear waits for the frame's first drawing, which may cover it all.
  bool clear_pending_ = false;
  Color clear_color_{0, 0, 0};

  bool quit_ = false;
  bool active_ = true;
  bool pacing_ = true;
  WindowPacing pacing_method_;
  void (*activity_hook_)(bool) = nullptr;
};

SdlVideo& sdl_video();

}  // namespace platform
