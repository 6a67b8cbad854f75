// Where the game reads its data and keeps its saves: beside the program for a build folder or
// a portable copy, in the system's places for an installed game.
#pragma once

#include <string>

namespace platform {

// What the game can see of its surroundings at start-up.
struct FolderFacts {
  std::string program_dir;
  bool data_beside_program = false;  // program_dir/data is a folder
  bool program_dir_writable = false;
  bool save_beside_writable = false;  // program_dir/save is a writable folder
  std::string installed_data_root;    // the folder holding data/ of an installed game
  bool installed_data_present = false;
  std::string xdg_data_home;  // $XDG_DATA_HOME, as set (may be empty or relative)
  std::string home;           // $HOME
};

struct GameFolders {
  std::string data_root;  // holds data/
  std::string save_root;  // holds save/
};

// A copy of the game that carries its data beside it keeps its saves there too, as long as it
// may write there; every other copy saves under $XDG_DATA_HOME/morvik (default
// ~/.local/share/morvik), which the XDG rules ask for.
GameFolders choose_game_folders(const FolderFacts& facts);

// The facts of the running program in `program_dir`; `installed_data_relative` is where an
// installed game's data root lies relative to the program's folder (empty: nowhere).
FolderFacts look_around(const std::string& program_dir, const std::string& installed_data_relative);

}  // namespace platform
