// Reading the readable sources: lines with '#' comments, "key = value" pairs and numbers,
// with errors that name the file and line so a typo in a sound never passes silently.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace audiogen {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  int number;
  std::string text;  // comment removed, surrounding blanks trimmed; never empty
};

// The file's non-blank lines. Throws SourceError when the file cannot be read.
std::vector<SourceLine> read_source_lines(const std::string& path);

std::string_view trim(std::string_view text);
std::vector<std::string> split_words(std::string_view text);

// A whole decimal number ("-3", "0.25", "1e-3"); anything else is an error.
double parse_number(std::string_view text, const std::string& where);

// "where" for messages: "file:line".
std::string location(const std::string& path, int line);

}  // namespace audiogen
