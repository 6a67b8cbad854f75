/*
 * One flag that stays set until cleared, so repeated requests count once.
 */
#include "frame/quit.h"

namespace {
bool quitting = false;
}

void quit_game() {
  quitting = true;
}

bool quit_requested() {
  return quitting;
}

void clear_quit_request() {
  quitting = false;
}
