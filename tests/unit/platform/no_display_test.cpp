// With no display, SDL falls back to drivers whose windows nobody sees; the game refuses them
// unless they were asked for by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform_fixtures.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The display libraries SDL loads and unloads while it looks for a display keep a few strings
// for good; with their code gone, the leak check can neither name nor suppress them. What the
// game itself allocates is checked by every other test.
struct DisplayLibraryLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
  DisplayLibraryLeaksIgnored() {
    __lsan_disable();
  }
  ~DisplayLibraryLeaksIgnored() {
    __lsan_enable();
  }
#endif
};

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvironmentVariable() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }
  void set(const char* value) const {
    if (value)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(NoDisplay, AWindowOnAFallbackDriverOnlyWhenAskedFor) {
  platform_test::ScratchDir dir;
  platform::set_root(dir.path().c_str());
  EnvironmentVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  display.set(nullptr);
  wayland.set(nullptr);
  platform::StartOptions options{};
  options.video = platform::Video::Window;
  options.audio = platform::Audio::SilentClock;
  options.input = platform::InputSource::Scripted;

  struct Case {
    const char* driver;
    bool opens;
  };
  const Case cases[] = {{nullptr, false}, {"offscreen", true}, {"x11,offscreen", true}};
  [[maybe_unused]] const DisplayLibraryLeaksIgnored probing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver ? c.driver : "(none)");
    driver.set(c.driver);
    EXPECT_EQ(platform::start(options), c.opens);
    if (c.opens) {
      EXPECT_EQ(platform::start_failure(), nullptr);
    } else {
      ASSERT_NE(platform::start_failure(), nullptr);
      EXPECT_EQ(std::string(platform::start_failure()).rfind("no display was found", 0), 0u)
          << platform::start_failure();
    }
    platform::shut_down();
  }
}

}  // namespace
