/*
 * Runs a script through the simulator in a temporary root, and reads back its printed output and
 * trace. SetUp makes the root that run, trace and path rely on; run leaves its SimResult in
 * `result`, and trace_lines reads whatever trace file lies in the root.
 */
#include "support/sim_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "text/language.h"

void SimTest::SetUp() {
  char templ[] = "/tmp/morvik-sim-XXXXXX";
  root_ = mkdtemp(templ);
  std::filesystem::create_directory(root_ + "/save");
  std::filesystem::create_directory_symlink(MORVIK_BUILD_DIR "/data", root_ + "/data");
}

void SimTest::TearDown() {
  // remove_all deletes the data link itself and does not follow it, so the built data stays.
  std::filesystem::remove_all(root_);
  // A run in English leaves the language set; the tests after it start in the game's own.
  set_language(Language::Ja);
}

std::string SimTest::run(const std::string& script, SimOptions options) {
  options.root = root_;
  std::string error;
  EXPECT_TRUE(parse_script(script, &options.script, &error)) << error;
  std::FILE* out = std::tmpfile();
  EXPECT_TRUE(run_sim(options, out, &result, &error)) << error;
  // Writing left the position at the end; without the rewind nothing would be read back.
  std::rewind(out);
  std::string printed;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
    printed.append(buffer, n);
  std::fclose(out);
  return printed;
}

std::vector<std::string> SimTest::trace_lines() const {
  std::vector<std::string> lines;
  std::ifstream in(trace());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int json_int(const std::string& json, const std::string& key) {
  // The opening quote keeps a key "x" from matching inside "max_x". Exactly one space must follow
  // the colon.
  const std::string needle = "\"" + key + "\": ";
  const std::size_t at = json.find(needle);
  if (at == std::string::npos) return -1000000;
  return std::atoi(json.c_str() + at + needle.size());
}
