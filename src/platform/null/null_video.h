// The video of unit tests and of headless runs that need no pixels: it checks handles as the
// real one does and keeps a record of what it was asked to draw.
#pragma once

#include "platform/backend.h"
#include "platform/null/frame_pacer.h"
#include "platform/null/handle_table.h"
#include "platform/window_scale.h"

namespace platform {

class NullVideo final : public VideoDevice {
 public:
  bool process_messages() override { return !closed_; }
  void clear_screen(Color background) override;
  void present() override;
  void wait_ms(int) override {}
  void set_frame_pacing(bool on) override;
  void request_close() override { closed_ = true; }
  void set_full_screen(bool on) override { full_screen_ = on; }
  bool full_screen() override { return full_screen_; }
  int largest_window_scale() override { return headless_largest_window_scale(); }
  void set_window_scale(int scale) override { window_scale_ = scale; }
  int window_scale() override { return window_scale_ > 0 ? window_scale_ : largest_window_scale(); }
  int load_picture(const char* full_path) override;
  bool load_divided_picture(const char* full_path, const CellGrid& grid, int* handles) override;
  void delete_picture(int handle) override { pictures_.remove(handle); }
  void draw_picture(const DrawnPicture& call, const DrawState& state) override;
  void draw_box(const DrawnBox& call, const DrawState& state) override;
  void draw_line(const DrawnLine& call, const DrawState& state) override;
  void draw_text(int x, int y, const char* sjis, Color color, const DrawState& state) override;
  bool save_screenshot(const char*) override { return false; }
  bool read_screen(std::uint32_t*) override { return false; }
  bool save_png(const char*, const std::uint32_t*, int, int) override { return false; }
  int live_pictures() override { return pictures_.size(); }
  void release() override;

 private:
  struct Picture {
    bool cell;
  };
  HandleTable<Picture, 12> pictures_;
  bool closed_ = false;
  bool full_screen_ = false;
  int window_scale_ = 0;  // 0: the largest, as a first start takes
  bool pacing_ = false;
  FramePacer pacer_;
};

NullVideo& null_video();

}  // namespace platform
