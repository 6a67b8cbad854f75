/*
 * Stands in for a renderer by counting and recording calls instead of drawing. Loading only checks
 * that a file opens and hands out a table handle; drawing a picture looks that handle up and
 * counts a stale one as skipped. The record is shared by the whole file and outlives release(), so
 * it has to be cleared separately with reset_draw_record().
 */
#include "platform/null/null_video.h"

#include <cstdio>
#include <cstring>

#include "text/sjis.h"

namespace platform {

namespace {

DrawRecord record;

bool file_readable(const char* full_path) {
  std::FILE* f = std::fopen(full_path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Copies at most cap-1 bytes, never splitting a two-byte character.
void copy_whole_characters(const char* sjis, char* out, int cap) {
  int n = 0;
  while (sjis[n] != 0) {
    // A lead byte right before the terminator counts as one byte, so the copy never steps over the
    // end.
    const int len = sjis_is_lead(static_cast<unsigned char>(sjis[n])) && sjis[n + 1] != 0 ? 2 : 1;
    if (n + len > cap - 1) break;
    std::memcpy(out + n, sjis + n, len);
    n += len;
  }
  out[n] = 0;
}

}  // namespace

const DrawRecord& draw_record() {
  return record;
}

void reset_draw_record() {
  std::memset(&record, 0, sizeof record);
}

NullVideo& null_video() {
  static NullVideo video;
  return video;
}

void NullVideo::clear_screen(Color) {
  ++record.clears;
}

void NullVideo::present() {
  ++record.presents;
  if (pacing_) pacer_.wait_for_next_frame(system_clock());
}

void NullVideo::set_frame_pacing(bool on) {
  // Only switching from off to on restarts the schedule; repeating the call leaves the current
  // deadline alone.
  if (on && !pacing_) pacer_.reset();
  pacing_ = on;
}

int NullVideo::load_picture(const char* full_path) {
  if (!file_readable(full_path)) return INVALID_HANDLE;
  return pictures_.add(Picture{false});
}

bool NullVideo::load_divided_picture(const char* full_path, const CellGrid& grid, int* handles) {
  // Set before anything can fail, so the caller never finds an old handle in the array.
  for (int i = 0; i < grid.count; ++i) handles[i] = INVALID_HANDLE;
  if (!file_readable(full_path)) return false;
  for (int i = 0; i < grid.count; ++i) {
    handles[i] = pictures_.add(Picture{true});
    if (handles[i] == INVALID_HANDLE) {
      // The table filled up part way: give back the cells already added, so a division loads whole
      // or not at all.
      for (int k = 0; k < i; ++k) {
        pictures_.remove(handles[k]);
        handles[k] = INVALID_HANDLE;
      }
      return false;
    }
  }
  return true;
}

void NullVideo::draw_picture(const DrawnPicture& call, const DrawState&) {
  if (!pictures_.get(call.handle)) {
    ++record.skipped_pictures;
    return;
  }
  record.pictures.add(call);
}

void NullVideo::draw_box(const DrawnBox& call, const DrawState&) {
  record.boxes.add(call);
}

void NullVideo::draw_line(const DrawnLine& call, const DrawState&) {
  record.lines.add(call);
}

void NullVideo::draw_text(int x, int y, const char* sjis, Color color, const DrawState& state) {
  // The entries form a ring: `total` keeps counting while the newest text overwrites the oldest.
  DrawnText& t = record.texts.entries[record.texts.total++ % DRAW_RECORD_KEEP];
  t.x = x;
  t.y = y;
  t.color = color;
  t.font_size = state.font_size;
  copy_whole_characters(sjis, t.sjis, DRAWN_TEXT_BYTES);
}

void NullVideo::release() {
  // Clearing also advances the generations, so handles from before the release stay invalid.
  pictures_.clear([](Picture&) {});
  closed_ = false;
  full_screen_ = false;
  window_scale_ = 0;
  pacing_ = false;
  pacer_.reset();
}

}  // namespace platform
