// Reading input files whole (scripts, replay files, maps), with the reason when they cannot
// be read.
#pragma once

#include <string>

// False with `error` set to the reason ("it is a folder", the system's text) when the path
// cannot be opened, names a folder, or reading fails.
bool read_text_file(const std::string& path, std::string* text, std::string* error);
// Standard input to its end.
bool read_standard_input(std::string* text, std::string* error);
