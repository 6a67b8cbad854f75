// What every menu and message window shares: the arrow cursor, the "more" marker and the
// grey box with its white outline.
#pragma once

// Cell 0 of data/image/menu.bmp, pointing right.
extern int menu_cursor_picture;
// Cell 1, pointing down: the talk window waits for a press.
extern int more_marker_picture;

void load_menu_pictures();
// A box: filled (100, 100, 100) with a white outline of the same rectangle.
void draw_menu_box(int left, int top, int right, int bottom);
