/*
 * Splits source text into numbered lines, words and numbers for the recipe parsers. Comments and
 * outer blanks are removed once, while reading, so later steps see only content.
 */
#include "text_reader.h"

#include <cctype>
#include <charconv>
#include <fstream>

namespace audiogen {

// Returns a view into the caller's text, which must outlive it.
std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Blanks at the end of the text leave an empty range, which is not stored as a word.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<SourceLine> read_source_lines(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SourceError(path + ": cannot be read");
  std::vector<SourceLine> lines;
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++number;
    std::string_view view(raw);
    // Everything from the first '#' goes, so a value cannot contain that sign.
    if (std::size_t hash = view.find('#'); hash != std::string_view::npos) {
      view = view.substr(0, hash);
    }
    view = trim(view);
    if (!view.empty()) lines.push_back({number, std::string(view)});
  }
  return lines;
}

double parse_number(std::string_view text, const std::string& where) {
  text = trim(text);
  // from_chars does not accept a leading plus, which arpeggio steps such as "+7" use.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be consumed: "440Hz" parses as 440 but stops before the end and is
  // refused.
  if (text.empty() || error != std::errc() || end != last) {
    throw SourceError(where + ": \"" + std::string(text) + "\" is not a number");
  }
  return value;
}

std::string location(const std::string& path, int line) {
  return path + ":" + std::to_string(line);
}

}  // namespace audiogen
