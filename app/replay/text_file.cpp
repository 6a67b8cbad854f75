/*
 * Reads a whole file or standard input into a string as raw bytes, through one shared loop, and
 * turns a failure into a short reason. Both readers empty the text first; what arrived before a
 * read error stays in it.
 */
#include "replay/text_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool read_stream(std::FILE* f, std::string* text) {
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
  return std::ferror(f) == 0;
}

}  // namespace

bool read_text_file(const std::string& path, std::string* text, std::string* error) {
  text->clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    *error = std::strerror(errno);
    return false;
  }
  // A folder opens like a file on some systems and then reads as nothing at all.
  struct stat st {};
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    *error = "it is a folder";
    return false;
  }
  // Only a regular file has a size worth reserving for. It is just a hint: the loop reads to the
  // end whatever the size said.
  if (S_ISREG(st.st_mode) && st.st_size > 0) text->reserve(static_cast<std::size_t>(st.st_size));
  const bool read = read_stream(f, text);
  std::fclose(f);
  if (!read) *error = "a read error";
  return read;
}

bool read_standard_input(std::string* text, std::string* error) {
  text->clear();
  if (read_stream(stdin, text)) return true;
  *error = "a read error";
  return false;
}
