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

// The line the arrow points at, 0..OPTIONS_LINE_COUNT - 1.
extern int options_cursor;

void options_task(int phase);
