// The game's files live under one root folder (data/ and save/ beside the program). Every
// path the game gives is relative to it.
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace platform {

namespace {

char root_dir[MAX_PATH_BYTES] = ".";
bool root_set = false;
// False after a root that could not be taken: no path under it resolves, so nothing is read
// from or written to some other folder instead.
bool root_usable = true;

}  // namespace

bool set_root(const char* dir) {
  root_set = true;
  root_usable = dir && dir[0] && std::strlen(dir) <= static_cast<std::size_t>(MAX_ROOT_BYTES);
  if (!root_usable) {
    root_dir[0] = 0;
    return false;
  }
  std::snprintf(root_dir, sizeof root_dir, "%s", dir);
  // "data/x" is joined with one slash whether or not the folder was given with one.
  for (std::size_t n = std::strlen(root_dir); n > 1 && root_dir[n - 1] == '/'; --n) {
    root_dir[n - 1] = 0;
  }
  return true;
}

const char* root() {
  return root_dir;
}

bool root_was_set() {
  return root_set;
}

bool resolve_path(const char* relative, char* out, int cap) {
  if (!relative || !relative[0] || !out || cap <= 0) return false;
  if (relative[0] != '/' && !root_usable) return false;
  const int n = relative[0] == '/'
                    ? std::snprintf(out, cap, "%s", relative)
                    : std::snprintf(out, cap, "%s%s%s", root_dir,
                                    std::strcmp(root_dir, "/") == 0 ? "" : "/", relative);
  return n > 0 && n < cap;
}

std::FILE* open_file(const char* relative_path, const char* mode) {
  char full[MAX_PATH_BYTES];
  if (!mode || !resolve_path(relative_path, full, sizeof full)) return nullptr;
  return std::fopen(full, mode);
}

bool replace_file(const char* from, const char* to) {
  char full_from[MAX_PATH_BYTES];
  char full_to[MAX_PATH_BYTES];
  if (!resolve_path(from, full_from, sizeof full_from)) return false;
  if (!resolve_path(to, full_to, sizeof full_to)) {
    std::remove(full_from);
    return false;
  }
  // rename() within one folder replaces the old file in one step: a reader sees the old file
  // or the new one, never half of either.
  if (std::rename(full_from, full_to) == 0) return true;
  std::remove(full_from);
  return false;
}

}  // namespace platform
