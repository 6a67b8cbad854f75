/*
 * Loads the cursor and marker pictures as one pair and draws the box behind menus.
 */
#include "frontend/menu_art.h"

#include "frame/resources.h"
#include "platform/platform.h"

int menu_cursor_picture = platform::INVALID_HANDLE;
int more_marker_picture = platform::INVALID_HANDLE;

void load_menu_pictures() {
  // Carries the old handles in to be deleted; without the copy back below, both globals would keep
  // deleted handles.
  int cells[2] = {menu_cursor_picture, more_marker_picture};
  reload_divided_picture(cells, "data/image/menu.bmp", 2, 2, 1, 32, 32);
  menu_cursor_picture = cells[0];
  more_marker_picture = cells[1];
}

void draw_menu_box(int left, int top, int right, int bottom) {
  platform::draw_box(left, top, right, bottom, platform::Color{100, 100, 100}, true);
  // Drawn after the fill, which would otherwise cover the outline.
  platform::draw_box(left, top, right, bottom, platform::WHITE, false);
}
