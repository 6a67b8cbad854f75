// The game's files live under one root folder (data/ and save/ beside the program). Every
// path the game gives is relative to it; an installed game keeps save/ under a root of its
// own (set_save_root), so save/ paths resolve there.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// The folder holding save/ when it is not the root; empty: the root.
char save_root_dir[MAX_PATH_BYTES] = "";

bool is_save_path(const char* relative) {
  return std::strncmp(relative, "save/", 5) == 0;
}

// Creates the folders above `full_path` that are missing, as the XDG rules ask (0700): the
// save folder of an installed game appears on its first write. Only save/ grows folders: a
// path elsewhere that does not exist is a mistake, not a place to create.
void make_parent_folders(const char* full_path) {
  char path[MAX_PATH_BYTES];
  std::snprintf(path, sizeof path, "%s", full_path);
  for (char* slash = std::strchr(path + 1, '/'); slash; slash = std::strchr(slash + 1, '/')) {
    *slash = 0;
    ::mkdir(path, 0700);
    *slash = '/';
  }
}

// open(2)'s flags for an fopen mode ("r", "rb", "w", "wb+", "a", ...); false for another mode.
bool open_flags(const char* mode, int* flags) {
  const bool update = std::strchr(mode, '+') != nullptr;
  switch (mode[0]) {
    case 'r':
      *flags = update ? O_RDWR : O_RDONLY;
      return true;
    case 'w':
      *flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
      return true;
    case 'a':
      *flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
      return true;
    default:
      return false;
  }
}

// Copies `dir` into `folder` (MAX_PATH_BYTES) without its trailing slashes, so that "data/x" is
// joined with one slash whether or not the folder was given with one. False, and `folder`
// emptied, when `dir` is missing, empty or longer than MAX_ROOT_BYTES.
bool take_folder(char* folder, const char* dir) {
  folder[0] = 0;
  if (!dir || !dir[0] || std::strlen(dir) > static_cast<std::size_t>(MAX_ROOT_BYTES)) return false;
  std::snprintf(folder, MAX_PATH_BYTES, "%s", dir);
  for (std::size_t n = std::strlen(folder); n > 1 && folder[n - 1] == '/'; --n) {
    folder[n - 1] = 0;
  }
  return true;
}

}  // namespace

bool set_root(const char* dir) {
  root_set = true;
  save_root_dir[0] = 0;
  root_usable = take_folder(root_dir, dir);
  return root_usable;
}

const char* root() {
  return root_dir;
}

bool set_save_root(const char* dir) {
  return take_folder(save_root_dir, dir);
}

bool root_was_set() {
  return root_set;
}

bool resolve_path(const char* relative, char* out, int cap) {
  if (!relative || !relative[0] || !out || cap <= 0) return false;
  if (relative[0] != '/' && !root_usable) return false;
  const char* base = save_root_dir[0] && is_save_path(relative) ? save_root_dir : root_dir;
  const int n = relative[0] == '/'
                    ? std::snprintf(out, cap, "%s", relative)
                    : std::snprintf(out, cap, "%s%s%s", base,
                                    std::strcmp(base, "/") == 0 ? "" : "/", relative);
  return n > 0 && n < cap;
}

std::FILE* open_file(const char* relative_path, const char* mode) {
  char full[MAX_PATH_BYTES];
  int flags = 0;
  if (!mode || !open_flags(mode, &flags) || !resolve_path(relative_path, full, sizeof full))
    return nullptr;
  // Only a regular file is a file. A folder would open for reading and read as empty; a named
  // pipe would block the open until someone writes to it (for ever, at start-up), a device
  // could read for ever. So the open never waits (O_NONBLOCK), and what it opened is checked on
  // the descriptor itself, with no gap between a look at the path and the open.
  int fd = ::open(full, flags | O_NONBLOCK, 0666);
  if (fd < 0 && errno == ENOENT && (flags & O_CREAT) && is_save_path(relative_path)) {
    make_parent_folders(full);
    fd = ::open(full, flags | O_NONBLOCK, 0666);
  }
  if (fd < 0) return nullptr;
  struct stat st {};
  // A regular file reads and writes the same with or without O_NONBLOCK; it is cleared anyway
  // so the stream behaves exactly as fopen's would.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, mode);
  if (f == nullptr) ::close(fd);
  return f;
}

bool replace_file(const char* from, const char* to) {
  char full_from[MAX_PATH_BYTES];
  char full_to[MAX_PATH_BYTES];
  if (!resolve_path(from, full_from, sizeof full_from)) return false;
  if (!resolve_path(to, full_to, sizeof full_to)) {
    std::remove(full_from);
    return false;
  }
  // The new file's bytes reach the disk before the rename does, or a power cut could leave
  // the new name on an empty file.
  const int fd = ::open(full_from, O_RDONLY | O_NONBLOCK);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  // rename() within one folder replaces the old file in one step: a reader sees the old file
  // or the new one, never half of either.
  if (synced && std::rename(full_from, full_to) == 0) return true;
  std::remove(full_from);
  return false;
}

bool remove_file(const char* relative_path) {
  char full[MAX_PATH_BYTES];
  return resolve_path(relative_path, full, sizeof full) && std::remove(full) == 0;
}

bool write_whole_file(const char* relative_path, const void* bytes, std::size_t size) {
  char temporary_path[MAX_PATH_BYTES];
  const int n = std::snprintf(temporary_path, sizeof temporary_path, "%s.tmp",
                              relative_path ? relative_path : "");
  if (!relative_path || n <= 0 || n >= static_cast<int>(sizeof temporary_path)) return false;
  std::FILE* f = open_file(temporary_path, "wb");
  if (f == nullptr) return false;
  bool written = std::fwrite(bytes, 1, size, f) == size;
  written = std::fflush(f) == 0 && written;
  written = std::fclose(f) == 0 && written;
  if (!written) {
    remove_file(temporary_path);
    return false;
  }
  return replace_file(temporary_path, relative_path);
}

}  // namespace platform
