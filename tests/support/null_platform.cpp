/*
 * Gives each test a temporary root folder and scripted input at rest, and offers helpers to change
 * keys, pads and files under that root. SetUp must run before the helpers, because they build
 * their paths from root_.
 */
#include "support/null_platform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend.h"
#include "text/language.h"

void NullPlatformTest::SetUp() {
  platform::use_null_backends();
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char templ[] = "/tmp/morvik-test-XXXXXX";
  root_ = mkdtemp(templ);
  std::filesystem::create_directory(root_ + "/save");
  platform::set_root(root_.c_str());
  for (auto& pad : pads) pad = platform::neutral_joypad();
  hold_keys({});
  platform::set_scripted_pads(0, pads);
}

void NullPlatformTest::TearDown() {
  std::filesystem::remove_all(root_);
  set_language(Language::Ja);
}

void NullPlatformTest::hold_keys(std::initializer_list<int> codes) {
  std::uint8_t keys[256] = {};
  // A code indexes the 256-byte table directly, so it must lie in 0..255.
  for (int code : codes) keys[code] = 1;
  platform::set_scripted_keyboard(keys);
}

void NullPlatformTest::set_pads(int count) {
  platform::set_scripted_pads(count, pads);
}

void NullPlatformTest::write_file(const char* relative, const std::string& bytes) const {
  std::ofstream out(path(relative), std::ios::binary);
  out << bytes;
}

std::string NullPlatformTest::read_file(const char* relative) const {
  std::ifstream in(path(relative), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void NullPlatformTest::block_save_folder() const {
  // The folder has to go first: a file cannot be opened for writing where a directory stands.
  std::filesystem::remove_all(root_ + "/save");
  write_file("save", "not a folder");
}
