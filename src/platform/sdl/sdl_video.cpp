#include "platform/sdl/sdl_video.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/device_input.h"
#include "platform/window_scale.h"

namespace platform {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr std::int64_t MS = 1000000;

// An opaque copy (alpha ignored) and a keyed copy (pure black, or a pixel the file itself
// leaves see-through, is transparent) of a 32-bit ARGB picture.
void split_opaque_and_keyed(SDL_Surface* opaque, SDL_Surface* keyed) {
  for (int y = 0; y < opaque->h; ++y) {
    auto* o = reinterpret_cast<Uint32*>(static_cast<Uint8*>(opaque->pixels) + y * opaque->pitch);
    auto* k = reinterpret_cast<Uint32*>(static_cast<Uint8*>(keyed->pixels) + y * keyed->pitch);
    for (int x = 0; x < opaque->w; ++x) {
      const Uint32 p = o[x];
      const bool clear = (p & 0x00FFFFFFu) == 0 || (p >> 24) == 0;
      o[x] = p | 0xFF000000u;
      k[x] = clear ? 0 : (p | 0xFF000000u);
    }
  }
}

SDL_Texture* make_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

void apply_picture_state(SDL_Texture* t, bool transparent, const DrawState& s) {
  SDL_SetTextureColorMod(t, static_cast<Uint8>(s.bright_r), static_cast<Uint8>(s.bright_g),
                         static_cast<Uint8>(s.bright_b));
  switch (s.blend) {
    case BlendMode::None:
      SDL_SetTextureBlendMode(t, transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetTextureAlphaMod(t, 255);
      break;
    case BlendMode::Alpha:
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(s.blend_param));
      break;
    case BlendMode::Add:
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(s.blend_param));
      break;
  }
}

void apply_draw_state(SDL_Renderer* r, Color c, const DrawState& s) {
  Uint8 alpha = 255;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (s.blend == BlendMode::Alpha) {
    mode = SDL_BLENDMODE_BLEND;
    alpha = static_cast<Uint8>(s.blend_param);
  } else if (s.blend == BlendMode::Add) {
    mode = SDL_BLENDMODE_ADD;
    alpha = static_cast<Uint8>(s.blend_param);
  }
  SDL_SetRenderDrawBlendMode(r, mode);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, alpha);
}

// A window's frame and title bar, before the window manager has said how large they are (it
// says so only once the window is on screen): generous, so that a first start never opens a
// window whose title bar is off the screen.
constexpr int DECORATION_ALLOWANCE_W = 16;
constexpr int DECORATION_ALLOWANCE_H = 64;

struct Decorations {
  int top, left, bottom, right;
};

// What the window manager draws around `window`, or the allowance while it has not said.
Decorations decorations_of(SDL_Window* window) {
  Decorations d{0, 0, 0, 0};
  if (window && SDL_GetWindowBordersSize(window, &d.top, &d.left, &d.bottom, &d.right) == 0 &&
      d.top + d.left + d.bottom + d.right > 0) {
    return d;
  }
  return Decorations{DECORATION_ALLOWANCE_H - DECORATION_ALLOWANCE_W / 2,
                     DECORATION_ALLOWANCE_W / 2, DECORATION_ALLOWANCE_W / 2,
                     DECORATION_ALLOWANCE_W / 2};
}

// The usable area (the display less its panels and docks) of the window's display, or of the
// first display before there is a window.
SDL_Rect usable_area(SDL_Window* window) {
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  SDL_Rect area{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) {
    SDL_GetDisplayBounds(display < 0 ? 0 : display, &area);
  }
  return area;
}

int largest_scale_in(SDL_Window* window) {
  const SDL_Rect area = usable_area(window);
  const Decorations d = decorations_of(window);
  return largest_whole_scale(area.w, area.h, d.left + d.right, d.top + d.bottom);
}

}  // namespace

SdlVideo& sdl_video() {
  static SdlVideo video;
  return video;
}

bool SdlVideo::open(const StartOptions& options) {
  offscreen_ = options.video == Video::Offscreen;
  offscreen_full_screen_ = offscreen_ && options.full_screen;
  quit_ = false;
  active_ = true;
  pacing_ = true;
  clear_pending_ = false;
  if (offscreen_) {
    window_scale_ = scale_within(options.window_scale, headless_largest_window_scale());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_scale_ = scale_within(options.window_scale, largest_scale_in(nullptr));
    window_ = SDL_CreateWindow(options.title ? options.title : "", SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH * window_scale_,
                               SCREEN_HEIGHT * window_scale_, flags);
    if (window_) {
      SDL_SetWindowMinimumSize(window_, SCREEN_WIDTH / 4, SCREEN_HEIGHT / 4);
      renderer_ =
          SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      SDL_ShowCursor(options.full_screen ? SDL_DISABLE : SDL_ENABLE);
    }
  }
  if (renderer_) {
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                SCREEN_WIDTH, SCREEN_HEIGHT);
    shown_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               SCREEN_WIDTH, SCREEN_HEIGHT);
  }
  if (!canvas_ || !shown_) {
    release();
    return false;
  }
  // The two trade places at each present: both are drawn into and both are shown.
  SDL_Texture* const targets[] = {shown_, canvas_};
  for (SDL_Texture* t : targets) {
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  text_.open(renderer_);
  choose_vsync();
  return true;
}

// ---- Messages and pacing ---------------------------------------------------------------

void SdlVideo::handle_event(const SDL_Event& event) {
  device_input().handle_event(event);
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          active_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          active_ = false;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          if (!active_) show_in_window();
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          choose_vsync();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = event.key.keysym;
      const bool enter = k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER;
      if (window_ && !event.key.repeat &&
          (k.scancode == SDL_SCANCODE_F11 || (enter && (k.mod & KMOD_ALT)))) {
        set_full_screen(!full_screen());
        device_input().hide_until_released(k.scancode);
      }
      break;
    }
    default:
      break;
  }
}

bool SdlVideo::process_messages() {
  SDL_Event event;
  while (!quit_ && SDL_PollEvent(&event)) handle_event(event);
  if (!active_ && !quit_) {
    // An inactive game stands still: no step runs until the player comes back, and the
    // sounds and music wait with it.
    if (activity_hook_) activity_hook_(false);
    while (!active_ && !quit_) {
      if (SDL_WaitEventTimeout(&event, 200)) handle_event(event);
    }
    if (activity_hook_) activity_hook_(true);
    pacing_method_.reset();
  }
  return !quit_;
}

void SdlVideo::wait_ms(int ms) {
  if (offscreen_) return;  // headless: waits take no time
  const std::int64_t until = monotonic_nanos() + ms * MS;
  SDL_Event event;
  while (!quit_) {
    while (!quit_ && SDL_PollEvent(&event)) handle_event(event);
    const std::int64_t left = until - monotonic_nanos();
    if (left <= 0) break;
    SDL_Delay(static_cast<Uint32>(left > 5 * MS ? 5 : (left + MS - 1) / MS));
  }
}

void SdlVideo::set_frame_pacing(bool on) {
  pacing_ = on;
  choose_vsync();
}

// Vsync is asked for only where it can pace the game; where it is not, or does not hold, the
// deadline timer paces instead.
void SdlVideo::choose_vsync() {
  bool want = false;
  if (window_ && pacing_) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
      want = WindowPacing::wants_vsync(mode.refresh_rate);
    }
  }
  bool vsync = false;
  if (window_) vsync = SDL_RenderSetVSync(renderer_, want ? 1 : 0) == 0 && want;
  pacing_method_.start(vsync);
}

void SdlVideo::pace() {
  if (!pacing_) return;
  if (!pacing_method_.after_present(system_clock())) SDL_RenderSetVSync(renderer_, 0);
}

bool SdlVideo::full_screen() {
  if (!window_) return offscreen_full_screen_;
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Full screen takes the desktop's own mode, so switching never changes the display's
// resolution and the picture is letterboxed in both.
void SdlVideo::set_full_screen(bool on) {
  if (!window_) {
    offscreen_full_screen_ = on;
    return;
  }
  if (on == full_screen()) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
  // A size chosen in full screen is the window's when it comes back.
  if (!on) apply_window_size();
  pacing_method_.reset();
}

int SdlVideo::largest_window_scale() {
  return window_ ? largest_scale_in(window_) : headless_largest_window_scale();
}

void SdlVideo::set_window_scale(int scale) {
  window_scale_ = scale;
  if (window_ && !full_screen()) apply_window_size();
}

void SdlVideo::apply_window_size() {
  if (!window_) return;
  // A maximised window keeps the maximised size until it is restored.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
  const int w = SCREEN_WIDTH * window_scale_, h = SCREEN_HEIGHT * window_scale_;
  SDL_SetWindowSize(window_, w, h);
  // Centred with its frame in the usable area, so that a larger window does not run off the
  // screen from where the smaller one stood.
  const SDL_Rect area = usable_area(window_);
  const Decorations d = decorations_of(window_);
  const int x = area.x + (area.w - (w + d.left + d.right)) / 2 + d.left;
  const int y = area.y + (area.h - (h + d.top + d.bottom)) / 2 + d.top;
  SDL_SetWindowPosition(window_, std::max(x, area.x + d.left), std::max(y, area.y + d.top));
}

// ---- Frame -------------------------------------------------------------------------------

// A frame that begins with an opaque picture over the whole canvas (the title's) would clear
// every pixel only to paint it again at once: the clear is held back until the frame's first
// drawing shows whether it is needed.
void SdlVideo::clear_screen(Color background) {
  clear_pending_ = true;
  clear_color_ = background;
}

void SdlVideo::clear_now() {
  if (!clear_pending_) return;
  clear_pending_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear_color_.r, clear_color_.g, clear_color_.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlVideo::show_in_window() {
  if (!window_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const PictureRect r = picture_rect(w, h);
  const SDL_Rect dst{r.x, r.y, r.w, r.h};
  // Only the bars are painted black: clearing the whole window first would cost a pass over
  // every pixel that the picture then covers anyway. The picture is centred, so the bars are
  // either side of it or above and below it.
  SDL_Rect bars[2];
  int bar_count = 0;
  if (dst.w < w) {
    bars[bar_count++] = SDL_Rect{0, 0, dst.x, h};
    bars[bar_count++] = SDL_Rect{dst.x + dst.w, 0, w - dst.x - dst.w, h};
  } else if (dst.h < h) {
    bars[bar_count++] = SDL_Rect{0, 0, w, dst.y};
    bars[bar_count++] = SDL_Rect{0, dst.y + dst.h, w, h - dst.y - dst.h};
  }
  if (bar_count > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRects(renderer_, bars, bar_count);
  }
  SDL_RenderCopy(renderer_, shown_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, canvas_);
}

void SdlVideo::present() {
  // The finished canvas becomes the shown picture, and the picture shown until now the next
  // canvas: every frame begins by clearing the canvas, so nothing needs copying.
  clear_now();
  std::swap(canvas_, shown_);
  SDL_SetRenderTarget(renderer_, canvas_);
  show_in_window();
  pace();
}

bool SdlVideo::save_screenshot(const char* png_path) {
  static std::uint32_t pixels[SCREEN_WIDTH * SCREEN_HEIGHT];
  return read_screen(pixels) && save_png(png_path, pixels, SCREEN_WIDTH, SCREEN_HEIGHT);
}

bool SdlVideo::read_screen(std::uint32_t* rgb) {
  SDL_SetRenderTarget(renderer_, shown_);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, rgb,
                                         SCREEN_WIDTH * 4) == 0;
  SDL_SetRenderTarget(renderer_, canvas_);
  return read;
}

bool SdlVideo::save_png(const char* png_path, const std::uint32_t* rgb, int w, int h) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!picture) return false;
  for (int y = 0; y < h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    // PNG keeps the alpha channel: every pixel of the game's picture is opaque.
    for (int x = 0; x < w; ++x) row[x] = rgb[static_cast<std::size_t>(y) * w + x] | 0xFF000000u;
  }
  const bool saved = IMG_SavePNG(picture, png_path) == 0;
  SDL_FreeSurface(picture);
  return saved;
}

// ---- Pictures ----------------------------------------------------------------------------

int SdlVideo::load_sheet(const char* full_path, int* w, int* h) {
  int index = -1;
  for (int i = 0; i < MAX_SHEETS && index < 0; ++i) {
    if (!sheets_[i].opaque) index = i;
  }
  if (index < 0) return -1;
  SDL_Surface* loaded = IMG_Load(full_path);
  if (!loaded) return -1;
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!opaque) return -1;
  SDL_Surface* keyed = SDL_DuplicateSurface(opaque);
  Sheet sheet{nullptr, nullptr, 0};
  if (keyed) {
    split_opaque_and_keyed(opaque, keyed);
    sheet.opaque = make_texture(renderer_, opaque);
    sheet.keyed = make_texture(renderer_, keyed);
  }
  *w = opaque->w;
  *h = opaque->h;
  SDL_FreeSurface(opaque);
  SDL_FreeSurface(keyed);
  if (!sheet.opaque || !sheet.keyed) {
    if (sheet.opaque) SDL_DestroyTexture(sheet.opaque);
    if (sheet.keyed) SDL_DestroyTexture(sheet.keyed);
    return -1;
  }
  sheets_[index] = sheet;
  return index;
}

void SdlVideo::unref_sheet(int sheet) {
  Sheet& s = sheets_[sheet];
  if (--s.refs > 0) return;
  SDL_DestroyTexture(s.opaque);
  SDL_DestroyTexture(s.keyed);
  s = Sheet{};
}

int SdlVideo::load_picture(const char* full_path) {
  int w = 0, h = 0;
  const int sheet = load_sheet(full_path, &w, &h);
  if (sheet < 0) return INVALID_HANDLE;
  sheets_[sheet].refs = 1;
  const int handle = pictures_.add(Picture{sheet, SDL_Rect{0, 0, w, h}});
  if (handle == INVALID_HANDLE) unref_sheet(sheet);
  return handle;
}

bool SdlVideo::load_divided_picture(const char* full_path, const CellGrid& grid, int* handles) {
  for (int i = 0; i < grid.count; ++i) handles[i] = INVALID_HANDLE;
  int w = 0, h = 0;
  const int sheet = load_sheet(full_path, &w, &h);
  if (sheet < 0) return false;
  sheets_[sheet].refs = 1;  // held while the cells are made
  for (int i = 0; i < grid.count; ++i) {
    const SDL_Rect cell{(i % grid.across) * grid.cell_w, (i / grid.across) * grid.cell_h,
                        grid.cell_w, grid.cell_h};
    handles[i] = pictures_.add(Picture{sheet, cell});
    if (handles[i] == INVALID_HANDLE) {
      for (int k = 0; k < i; ++k) delete_picture(handles[k]);
      for (int k = 0; k < grid.count; ++k) handles[k] = INVALID_HANDLE;
      unref_sheet(sheet);
      return false;
    }
    ++sheets_[sheet].refs;
  }
  unref_sheet(sheet);
  return true;
}

void SdlVideo::delete_picture(int handle) {
  Picture* p = pictures_.get(handle);
  if (!p) return;
  const int sheet = p->sheet;
  pictures_.remove(handle);
  unref_sheet(sheet);
}

// ---- Drawing -----------------------------------------------------------------------------

void SdlVideo::draw_picture(const DrawnPicture& call, const DrawState& state) {
  const Picture* p = pictures_.get(call.handle);
  if (!p) return;
  if (clear_pending_) {
    const bool covers = call.kind != PictureKind::Rotated && !call.transparent &&
                        state.blend == BlendMode::None && call.x <= 0 && call.y <= 0 &&
                        call.x + p->source.w >= SCREEN_WIDTH &&
                        call.y + p->source.h >= SCREEN_HEIGHT;
    if (covers)
      clear_pending_ = false;
    else
      clear_now();
  }
  const Sheet& sheet = sheets_[p->sheet];
  SDL_Texture* t = call.transparent ? sheet.keyed : sheet.opaque;
  apply_picture_state(t, call.transparent, state);
  const SDL_RendererFlip flip = call.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (call.kind == PictureKind::Rotated) {
    const float w = static_cast<float>(p->source.w * call.scale);
    const float h = static_cast<float>(p->source.h * call.scale);
    const SDL_FRect dst{call.x - w / 2, call.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, t, &p->source, &dst, call.angle * 180.0 / PI, nullptr, flip);
    return;
  }
  const SDL_Rect dst{call.x, call.y, p->source.w, p->source.h};
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(renderer_, t, &p->source, &dst);
  else
    SDL_RenderCopyEx(renderer_, t, &p->source, &dst, 0.0, nullptr, flip);
}

void SdlVideo::draw_box(const DrawnBox& call, const DrawState& state) {
  if (call.right <= call.left || call.bottom <= call.top) return;
  clear_now();
  apply_draw_state(renderer_, call.color, state);
  const SDL_Rect r{call.left, call.top, call.right - call.left, call.bottom - call.top};
  if (call.filled)
    SDL_RenderFillRect(renderer_, &r);
  else
    SDL_RenderDrawRect(renderer_, &r);
}

void SdlVideo::draw_line(const DrawnLine& call, const DrawState& state) {
  clear_now();
  apply_draw_state(renderer_, call.color, state);
  SDL_RenderDrawLine(renderer_, call.x1, call.y1, call.x2, call.y2);
}

void SdlVideo::draw_text(int x, int y, const char* sjis, Color color, const DrawState& state) {
  clear_now();
  text_.draw(x, y, sjis, color, state);
}

void SdlVideo::release() {
  text_.release();
  pictures_.clear([](Picture&) {});
  for (Sheet& s : sheets_) {
    if (s.opaque) SDL_DestroyTexture(s.opaque);
    if (s.keyed) SDL_DestroyTexture(s.keyed);
    s = Sheet{};
  }
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (shown_) SDL_DestroyTexture(shown_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  canvas_ = shown_ = nullptr;
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
  activity_hook_ = nullptr;
  pacing_method_.start(false);
}

}  // namespace platform
