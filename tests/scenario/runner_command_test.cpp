// morvik-sim as a caller runs it: what it is asked and cannot do ends with exit 2 and one line
// on standard error naming the problem, and nothing on standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

extern char** environ;

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

class RunnerCommand : public SimTest {
 protected:
  // Runs the built morvik-sim with these arguments after "--root ROOT".
  Outcome run_runner(std::vector<std::string> args, bool with_root = true) const {
    if (with_root) args.insert(args.begin(), {"--root", root_});
    std::vector<char*> argv;
    std::string binary = MORVIK_BUILD_DIR "/morvik-sim";
    argv.push_back(binary.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out_path = root_ + "/stdout.txt", err_path = root_ + "/stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    Outcome o;
    if (posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ) == 0) {
      int wait_status = 0;
      waitpid(pid, &wait_status, 0);
      o.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    o.out = slurp(out_path);
    o.err = slurp(err_path);
    return o;
  }

  static std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string write_script(const char* name, const std::string& text) const {
    std::ofstream(path(name)) << text;
    return path(name);
  }
};

TEST_F(RunnerCommand, RefusesWhatItCannotDoWithOneLine) {
  std::filesystem::create_directory(path("folder"));
  const std::string quits = write_script("quits.txt", "5\n1 ESCAPE\n10\n");
  const std::string unwritable = path("no/such/folder/shot.png");
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      // Numbers that are not finite would print as nan, which is not JSON.
      {{"--new-game", "normal", "--stage", "0", "--at", "nan,nan"}, "--at takes X,Y"},
      {{"--new-game", "normal", "--stage", "0", "--at", "32,inf"}, "--at takes X,Y"},
      {{"--new-game", "normal", "--stage", "0", "--at", "-INFINITY,800"}, "--at takes X,Y"},
      {{"--new-game", "normal", "--stage", "0", "--at", "1e39,800"}, "--at takes X,Y"},
      {{"--new-game", "normal", "--stage", "0", "--at", "32,"}, "--at takes X,Y"},
      // An option given last without its value.
      {{"--frames"}, "--frames needs a value"},
      {{"--input"}, "--input needs a value"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--map"}, "--map needs a value"},
      {{"--stage-image"}, "--stage-image needs a value"},
      {{"--frames", "1", "--root"}, "--root needs a value"},
      // Files that cannot be read or written.
      {{"--input", path("folder")}, "it is a folder"},
      {{"--input", path("missing.txt")}, "cannot read the script"},
      {{"--map", "0:" + path("folder"), "--frames", "1"}, "it is a folder"},
      {{"--frames", "2", "--screenshot", "2:" + unwritable}, "cannot write the screenshot"},
      {{"--stage-image", "0:" + unwritable}, "cannot write the stage image"},
      // Screenshots of frames the run never reaches.
      {{"--frames", "3", "--screenshot", "2:" + path("a.png"), "--screenshot",
        "5:" + path("b.png")},
       "--screenshot of frame 5 never reached: the run has 3 frames"},
      {{"--input", quits, "--screenshot", "12:" + path("a.png"), "--screenshot",
        "3:" + path("b.png")},
       "--screenshot of frame 12 never reached: the game quit at frame 6"},
      // A root too long for the path buffer, instead of the current folder.
      {{"--root", "/tmp/" + std::string(5000, 'r'), "--frames", "1"}, "--root: a folder name"},
      {{"--root", "/tmp/" + std::string(5000, 'r'), "--dump-stage", "0"}, "--root: a folder name"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a.substr(0, 40) + " ";
    SCOPED_TRACE(joined);
    const Outcome o = run_runner(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find(c.error), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_EQ(o.out, "");
  }
}

TEST_F(RunnerCommand, ARunThatDoesAllItWasAskedExitsZero) {
  const Outcome o =
      run_runner({"--new-game", "normal", "--stage", "0", "--at", "32.5,-1e3", "--frames", "2",
                  "--screenshot", "2:" + path("shot.png"), "--state"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.err, "");
  EXPECT_NE(o.out.find("\"frame\": 2"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(path("shot.png")));
}

// With data/ emptied, or a file of it gone, a new game still crosses stage 0 into stage 1,
// goes back to the title and quits; standard error names each missing file once, however
// often the game asks for it (the tiles and the music at every stage set-up), and nothing else.
TEST_F(RunnerCommand, MissingDataIsNamedOnceAndTheGamePlaysOn) {
  const std::string script =
      write_script("play.txt", slurp(MORVIK_SOURCE_DIR "/tests/replays/stage0_into_stage1.txt") +
                                   "1 T\n90\n1 ESCAPE\n10\n");
  struct Case {
    const char* what;
    std::vector<std::string> removed;  // empty: data/ emptied
  };
  const Case cases[] = {
      {"data/ emptied", {}},
      {"the tiles and the music gone",
       {"data/image/zimen.bmp", "data/bgm/BGM074-100119-urarakanahirusagari-wav.wav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path("data"));
    std::filesystem::create_directory(path("data"));
    if (!c.removed.empty()) {
      // The built data/ file by file, less the removed ones.
      const std::filesystem::path built = MORVIK_BUILD_DIR "/data";
      for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
        const std::string relative = "data/" + entry.path().lexically_relative(built).string();
        if (entry.is_directory()) {
          std::filesystem::create_directory(path(relative.c_str()));
        } else if (std::find(c.removed.begin(), c.removed.end(), relative) == c.removed.end()) {
          std::filesystem::create_symlink(entry.path(), path(relative.c_str()));
        }
      }
    }
    const Outcome o = run_runner(
        {"--new-game", "normal", "--input", script, "--trace", path("trace.jsonl"), "--state"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\"quit\": true"), std::string::npos) << o.out;
    EXPECT_NE(slurp(path("trace.jsonl")).find("\"stage\": 1,"), std::string::npos);

    std::vector<std::string> lines;
    std::istringstream err(o.err);
    for (std::string line; std::getline(err, line);) lines.push_back(line);
    const std::string prefix = "morvik-sim: ", suffix = " is missing; going on without it";
    std::vector<std::string> named;
    for (const std::string& line : lines) {
      ASSERT_TRUE(line.rfind(prefix, 0) == 0 && line.size() > prefix.size() + suffix.size() &&
                  line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
          << line;
      named.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(std::adjacent_find(named.begin(), named.end()), named.end()) << o.err;
    if (c.removed.empty()) {
      EXPECT_TRUE(std::binary_search(named.begin(), named.end(), "data/image/zimen.bmp"));
      EXPECT_GE(named.size(), 20u) << o.err;
    } else {
      std::vector<std::string> removed = c.removed;
      std::sort(removed.begin(), removed.end());
      EXPECT_EQ(named, removed);
    }
  }
}

}  // namespace
