// A scratch root for the fuzz targets: an empty folder with save/ in it, made once per process
// (and removed when it ends) and used as the game's root, so that the game reads the fuzzer's bytes
// through the same file calls as it reads the player's files.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

inline const std::string& fuzz_root() {
  // In memory where the machine has it: every write of a settings or save file is synced, and
  // a disk's sync would make each try last milliseconds. A plain array, still there when the
  // removal runs after the static strings are gone.
  static char folder[] = "/dev/shm/morvik-fuzz-XXXXXX";
  static const std::string root = [] {
    if (mkdtemp(folder) == nullptr) {
      std::snprintf(folder, sizeof folder, "/tmp/morvik-fuzz-XXXXXX");
      if (mkdtemp(folder) == nullptr) std::abort();
    }
    mkdir((std::string(folder) + "/save").c_str(), 0700);
    std::atexit([] { std::filesystem::remove_all(folder); });
    return std::string(folder);
  }();
  return root;
}

// The null backends on the scratch root, from a clean slate: pictures and sounds released,
// input let go, the random generator at its first seed.
inline void use_fuzz_root() {
  platform::use_null_backends();
  platform::set_root(fuzz_root().c_str());
}

// The same once for the whole run, for targets that only read files: each try then costs no
// more than the reading.
inline void use_fuzz_root_once() {
  static const bool ready = (use_fuzz_root(), true);
  (void)ready;
}

// root/relative holds exactly these bytes.
inline void put_root_file(const char* relative, const void* data, std::size_t size) {
  const std::string path = fuzz_root() + "/" + relative;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}
