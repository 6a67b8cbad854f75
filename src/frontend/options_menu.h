// The options menu: a box over the title, opened by its 設定 entry. Left and right switch
// window or full screen, music on or off and sound effects on or off, and choose the window's
// size and the language; one entry opens the key-configuration screen and the last goes back.
// Leaving writes save/config.dat and save/display.txt.
//
// The full-screen choice applies to the window at once and decides how the next start opens.
// The music choice is heard from the next track on. The effects choice reloads the sounds the
// title, the hero and this menu hold, so that they play at the new volume; every other screen
// picks it up when it next loads its sounds. The window size (1x up to the largest that fits
// the display) and the language apply at once.
#pragma once

#include "text/language.h"

enum OptionsLine {
  ScreenModeLine,
  MusicLine,
  EffectsLine,
  KeyConfigLine,
  WindowSizeLine,
  LanguageLine,
  BackLine
};
constexpr int OPTIONS_LINE_COUNT = 7;
// By OptionsLine, drawn from x 60 in the box from (10, 100). A line's two choices start where the
// value markers (at x 250 and 400) point: 16 and 26 half-width characters in.
extern const Translated OPTIONS_LINES[OPTIONS_LINE_COUNT];

// The line the arrow points at, 0..OPTIONS_LINE_COUNT - 1.
extern int options_cursor;

void options_task(int phase);
