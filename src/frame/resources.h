// Loading that a start phase or stage set-up repeats each time it runs: the earlier handle is
// released first, so handles never pile up over a long run.
#pragma once

// A picture, whole.
void reload_picture(int& handle, const char* path);
// A picture cut into cells (see platform::load_divided_picture).
void reload_divided_picture(int* handles, const char* path, int count, int across, int down,
                            int cell_w, int cell_h);
// A sound effect with three play buffers at the current effect volume.
void reload_effect_sound(int& handle, const char* path);
