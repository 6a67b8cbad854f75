// The least a window of this size can cost: one 640x480 streaming texture, written and shown
// 60 times a second, scaled to the window, and nothing else. The CPU use of the game's window
// is measured against this program's on the same display (scripts/window_cpu.sh).
//
//   bare_sdl_present [SECONDS]      (without SECONDS it runs until the window is closed)
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

std::int64_t now_nanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Log("bare_sdl_present: %s", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare_sdl_present", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                       HEIGHT, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STREAMING, WIDTH, HEIGHT)
                                  : nullptr;
  if (!texture) {
    SDL_Log("bare_sdl_present: %s", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_DisplayMode mode;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
    SDL_Log("renderer %s, display %dx%d at %d Hz", info.name, mode.w, mode.h, mode.refresh_rate);
  }

  constexpr std::int64_t FRAME = 1000000000 / 60;
  const std::int64_t start = now_nanos();
  bool running = true;
  std::int64_t frame = 1;
  for (; running; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) running = running && event.type != SDL_QUIT;
    // A new picture each frame, as a game would give: a band that moves down the screen.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
      for (int y = 0; y < HEIGHT; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        const Uint32 color = (y + frame) % HEIGHT < 32 ? 0xFFFFFFFFu : 0xFF203040u;
        for (int x = 0; x < WIDTH; ++x) row[x] = color;
      }
      SDL_UnlockTexture(texture);
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const std::int64_t deadline = start + frame * FRAME;
    const std::int64_t wait = deadline - now_nanos();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    if (seconds > 0 && now_nanos() - start >= static_cast<std::int64_t>(seconds * 1e9)) break;
  }
  const double elapsed = static_cast<double>(now_nanos() - start) / 1e9;
  SDL_Log("%lld frames in %.2f s: %.2f a second", static_cast<long long>(frame), elapsed,
          static_cast<double>(frame) / elapsed);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
