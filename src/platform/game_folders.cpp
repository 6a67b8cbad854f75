/*
 * Works out where data is read and saves are written in two steps: one gathers facts from the file
 * system and environment, the other decides from those facts alone. Only look_around() touches the
 * system, so choose_game_folders() gives the same answer for the same facts. Neither creates a
 * folder.
 */
#include "platform/game_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

// stat() follows symbolic links, so a link to a folder counts as one.
bool is_folder(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writable(const std::string& path) {
  return !path.empty() && access(path.c_str(), W_OK) == 0;
}

// Adds a slash only where one is needed: "/" and "data" give "/data". An empty `dir` leaves the
// name relative.
std::string joined(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace

GameFolders choose_game_folders(const FolderFacts& facts) {
  GameFolders folders;
  const bool portable = facts.data_beside_program;
  // The program's folder is also the fallback when no data was found anywhere.
  if (portable || !facts.installed_data_present) {
    folders.data_root = facts.program_dir;
  } else {
    folders.data_root = facts.installed_data_root;
  }
  // Either permission is enough: a writable save folder inside a read-only program folder still
  // keeps saves there.
  if (portable && (facts.program_dir_writable || facts.save_beside_writable)) {
    folders.save_root = facts.program_dir;
  } else if (!facts.xdg_data_home.empty() && facts.xdg_data_home[0] == '/') {
    // A relative $XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    folders.save_root = joined(facts.xdg_data_home, "morvik");
  } else if (!facts.home.empty() && facts.home[0] == '/') {
    folders.save_root = joined(facts.home, ".local/share/morvik");
  } else {
    // Nowhere else to go: beside the program, as the game always did.
    folders.save_root = facts.program_dir;
  }
  return folders;
}

FolderFacts look_around(const std::string& program_dir,
                        const std::string& installed_data_relative) {
  FolderFacts facts;
  facts.program_dir = program_dir;
  facts.data_beside_program = is_folder(joined(program_dir, "data"));
  facts.program_dir_writable = writable(program_dir);
  facts.save_beside_writable =
      is_folder(joined(program_dir, "save")) && writable(joined(program_dir, "save"));
  if (!installed_data_relative.empty()) {
    facts.installed_data_root = installed_data_relative[0] == '/'
                                    ? installed_data_relative
                                    : joined(program_dir, installed_data_relative);
    facts.installed_data_present = is_folder(joined(facts.installed_data_root, "data"));
  }
  // getenv() gives null for an unset variable, which a std::string must not be assigned from.
  if (const char* xdg = std::getenv("XDG_DATA_HOME")) facts.xdg_data_home = xdg;
  if (const char* home = std::getenv("HOME")) facts.home = home;
  return facts;
}

}  // namespace platform
