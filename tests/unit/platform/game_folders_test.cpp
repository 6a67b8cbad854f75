/*
 * Checks how the platform picks the folder a copy of the game reads its data from and the one it
 * saves in. The work has two stages, tested apart: look_around turns real folders into a
 * FolderFacts value, and choose_game_folders turns such a value into the two roots. The first test
 * feeds made-up facts to the second stage, so it needs no such folders on disk; the second runs
 * the first stage on a scratch directory.
 */
#include "platform/game_folders.h"

#include <gtest/gtest.h>

#include <string>

#include "platform_fixtures.h"

namespace {

using platform::choose_game_folders;
using platform::FolderFacts;

// Where a copy of the game reads data/ and keeps save/, by what it finds around it.
TEST(GameFolders, PortableCopiesSaveBesideThemselvesInstalledGamesUnderTheUsersDataFolder) {
  struct Case {
    const char* what;
    FolderFacts facts;
    const char* data_root;
    const char* save_root;
  };
  // With data beside the program, that folder is the data root, and saves stay there if either the
  // folder or its save/ can be written. Other saves go to a morvik folder under an absolute
  // XDG_DATA_HOME, so /xdg gives /xdg/morvik, while the relative "data" falls back to .local/share
  // in the home folder.
  const Case CASES[] = {
      {"a build folder",
       {"/build", true, true, true, "/share/morvik", false, "", "/home/p"},
       "/build",
       "/build"},
      {"a portable copy without save/ yet",
       {"/games/morvik", true, true, false, "", false, "", "/home/p"},
       "/games/morvik",
       "/games/morvik"},
      {"a portable copy on a read-only disc, with a writable save/ beside it",
       {"/media/morvik", true, false, true, "", false, "", "/home/p"},
       "/media/morvik",
       "/media/morvik"},
      {"a portable copy that may not write beside itself",
       {"/media/morvik", true, false, false, "", false, "/home/p/.data", "/home/p"},
       "/media/morvik",
       "/home/p/.data/morvik"},
      {"an installed game",
       {"/usr/bin", false, false, false, "/usr/bin/../share/morvik", true, "/xdg", "/home/p"},
       "/usr/bin/../share/morvik",
       "/xdg/morvik"},
      // Installed by root into a folder root may write to: still not a portable copy.
      {"an installed game run by root",
       {"/usr/bin", false, true, false, "/usr/bin/../share/morvik", true, "", "/root"},
       "/usr/bin/../share/morvik",
       "/root/.local/share/morvik"},
      {"an installed game with a relative XDG_DATA_HOME, which is ignored",
       {"/usr/bin", false, false, false, "/usr/share/morvik", true, "data", "/home/p"},
       "/usr/share/morvik",
       "/home/p/.local/share/morvik"},
      {"no data anywhere: the game says what it misses from its own folder",
       {"/opt/x", false, false, false, "/opt/share/morvik", false, "", ""},
       "/opt/x",
       "/opt/x"},
  };
  for (const Case& c : CASES) {
    const platform::GameFolders folders = choose_game_folders(c.facts);
    EXPECT_EQ(folders.data_root, c.data_root) << c.what;
    EXPECT_EQ(folders.save_root, c.save_root) << c.what;
  }
}

// The facts are read from the folders themselves.
TEST(GameFolders, LooksForDataBesideTheProgramAndInTheInstalledFolder) {
  platform_test::ScratchDir dir;
  std::filesystem::create_directories(dir / "bin");
  std::filesystem::create_directories(dir / "share/morvik/data");
  platform::FolderFacts facts = platform::look_around(dir / "bin", "../share/morvik");
  EXPECT_FALSE(facts.data_beside_program);
  EXPECT_TRUE(facts.installed_data_present);
  // The relative path is joined to the program folder and its .. is kept; a tidied share/morvik
  // would not compare equal.
  EXPECT_EQ(facts.installed_data_root, dir / "bin/../share/morvik");

  // The facts are a snapshot, so folders made now show up only after another look_around.
  std::filesystem::create_directories(dir / "bin/data");
  std::filesystem::create_directories(dir / "bin/save");
  facts = platform::look_around(dir / "bin", "");
  EXPECT_TRUE(facts.data_beside_program);
  EXPECT_TRUE(facts.save_beside_writable);
  EXPECT_FALSE(facts.installed_data_present);
}

}  // namespace
