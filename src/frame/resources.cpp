/*
 * Each reload deletes what the caller's handle holds, then overwrites it with the new load, so
 * copies of the old handle go stale.
 */
#include "frame/resources.h"

#include "frame/settings.h"
#include "platform/platform.h"

void reload_picture(int& handle, const char* path) {
  platform::delete_picture(handle);
  handle = platform::load_picture(path);
}

void reload_divided_picture(int* handles, const char* path, int count, int across, int down,
                            int cell_w, int cell_h) {
  for (int i = 0; i < count; ++i) platform::delete_picture(handles[i]);
  platform::load_divided_picture(path, count, across, down, cell_w, cell_h, handles);
}

void reload_effect_sound(int& handle, const char* path) {
  platform::delete_sound(handle);
  handle = platform::load_sound(path, 3);
  // Applied once per load: a later change of settings.effect_volume needs another reload to reach
  // this sound.
  platform::set_sound_volume(handle, settings.effect_volume);
}
