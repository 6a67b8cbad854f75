// Every place the hero can arrive at in the built stages.
#pragma once

#include <string>
#include <vector>

struct Entry {
  int stage;
  int x, y;
  std::string from;
};

// The new game, both edges of every stage, the doors.
std::vector<Entry> all_entry_points();

// True for the small rooms, which are given whole, and for the large stages whose layout is
// designed; the others are stand-ins with only their size, links and whole rows.
bool stage_is_designed(int n);
