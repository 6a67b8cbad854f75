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

// A test's say over the steps of whole-file writes (backend.h); none: every step runs.
WriteHook write_hook = nullptr;
WriteFault step_fault(WriteStep step) {
  return write_hook != nullptr ? write_hook(step) : WriteFault::None;
}

// `path` with `suffix` after it, into `out` (MAX_PATH_BYTES); false when it does not fit.
bool with_suffix(const char* path, const char* suffix, char* out) {
  const int n = std::snprintf(out, MAX_PATH_BYTES, "%s%s", path, suffix);
  return n > 0 && n < MAX_PATH_BYTES;
}

void sync_folder_of(const char* full_path) {
  char folder[MAX_PATH_BYTES];
  std::snprintf(folder, sizeof folder, "%s", full_path);
  char* slash = std::strrchr(folder, '/');
  if (slash == nullptr) {
    std::snprintf(folder, sizeof folder, ".");
  } else {
    slash[slash == folder ? 1 : 0] = 0;
  }
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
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

bool remove_file(const char* relative_path) {
  char full[MAX_PATH_BYTES];
  return resolve_path(relative_path, full, sizeof full) && std::remove(full) == 0;
}

void set_write_hook(WriteHook hook) {
  write_hook = hook;
}

bool write_whole_file(const char* relative_path, const void* bytes, std::size_t size,
                      KeepPrevious keep) {
  char temporary[MAX_PATH_BYTES];
  char backup[MAX_PATH_BYTES];
  char full[MAX_PATH_BYTES];
  char full_temporary[MAX_PATH_BYTES];
  char full_backup[MAX_PATH_BYTES];
  if (!relative_path || !with_suffix(relative_path, ".tmp", temporary) ||
      !with_suffix(relative_path, ".bak", backup) ||
      !resolve_path(relative_path, full, sizeof full) ||
      !resolve_path(temporary, full_temporary, sizeof full_temporary) ||
      !resolve_path(backup, full_backup, sizeof full_backup)) {
    return false;
  }

  // Each step asks the hook first: Stop leaves everything as a program killed there would,
  // Fail makes the step's own call fail, so that the clean-up after it runs as it would.
  WriteFault w = step_fault(WriteStep::OpenTemporary);
  if (w == WriteFault::Stop) return false;
  std::FILE* f = w == WriteFault::Fail ? nullptr : open_file(temporary, "wb");
  if (f == nullptr) return false;

  bool done = false;
  w = step_fault(WriteStep::Write);
  if (w == WriteFault::Stop) {
    // Cut off halfway through: a torn temporary file is all it leaves.
    std::fwrite(bytes, 1, size / 2, f);
    std::fclose(f);
    return false;
  }
  done = w == WriteFault::None && std::fwrite(bytes, 1, size, f) == size && std::fflush(f) == 0;

  // The new file's bytes reach the disk before its name does, or a power cut could leave the
  // name on an empty file.
  if (done) {
    w = step_fault(WriteStep::SyncFile);
    if (w == WriteFault::Stop) {
      std::fclose(f);
      return false;
    }
    done = w == WriteFault::None && fsync(fileno(f)) == 0;
  }
  if (done) {
    w = step_fault(WriteStep::CloseFile);
    if (w == WriteFault::Stop) {
      std::fclose(f);
      return false;
    }
    done = w == WriteFault::None;
  }
  // The stream is closed whatever happened: a failed close still releases it.
  done = std::fclose(f) == 0 && done;
  if (!done) {
    std::remove(full_temporary);
    return false;
  }

  // The file being replaced is kept under .bak. A backup that cannot be made (a folder in its
  // way) costs only the backup: the new file still goes in.
  bool kept = false;
  if (keep == KeepPrevious::Yes) {
    w = step_fault(WriteStep::KeepPrevious);
    if (w == WriteFault::Stop) return false;
    kept = w == WriteFault::None && std::rename(full, full_backup) == 0;
  }

  // rename() within one folder replaces the old file in one step: a reader sees the old file
  // or the new one, never half of either.
  w = step_fault(WriteStep::Rename);
  if (w == WriteFault::Stop) return false;
  if (w == WriteFault::Fail || std::rename(full_temporary, full) != 0) {
    // The old file goes back where it was.
    if (kept) std::rename(full_backup, full);
    std::remove(full_temporary);
    return false;
  }

  // The renames are on the disk once the folder is. A folder that cannot be synced (some file
  // systems refuse) leaves the new file in place all the same, so the write still counts.
  w = step_fault(WriteStep::SyncFolder);
  if (w == WriteFault::None) sync_folder_of(full);
  return true;
}

}  // namespace platform
