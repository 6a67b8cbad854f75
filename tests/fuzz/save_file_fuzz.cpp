// Any bytes as save/save.dat's contents: the decoder reads only the record's 484 bytes, takes
// only a record that can be a real game, and what it takes writes back as the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dialogue/save_file.h"
#include "player/player.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"

// What the decoder reaches beyond the record, stood in for: stages of differing sizes, the
// hero, and a file system that holds nothing.
PlayerState player;
int current_stage = 0;
int current_area = 1;

const StageTable* stage_table(int n) {
  static StageTable tables[STAGE_COUNT];
  if (n < 0 || n >= STAGE_COUNT) return nullptr;
  tables[n].width = 20 + 3 * n;
  tables[n].height = 15 + n;
  return &tables[n];
}

namespace platform {
std::FILE* open_file(const char*, const char*) {
  return nullptr;
}
bool replace_file(const char*, const char*) {
  return false;
}
}  // namespace platform

// Decodes one file's bytes and checks what the decoder did with them.
void try_file(const std::vector<unsigned char>& bytes) {
  save_record = SaveRecord{};
  const bool taken = decode_save_record(bytes.data(), static_cast<int>(bytes.size()));
  if (!taken) {
    // Untouched.
    const SaveRecord empty{};
    if (std::memcmp(&save_record, &empty, sizeof empty) != 0) std::abort();
    return;
  }
  if (bytes.size() < SAVE_FILE_BYTES) std::abort();
  const SaveRecord& r = save_record;
  const StageTable* table = stage_table(r.stage);
  if (table == nullptr || !std::isfinite(r.x) || !std::isfinite(r.y)) std::abort();
  if (r.x < 0 || r.x > table->width * 32 || r.y < 0 || r.y > table->height * 32) std::abort();
  for (auto count : r.item_count) {
    if (count < 0 || count > 10) std::abort();
  }
  unsigned char written[SAVE_FILE_BYTES];
  encode_save_record(written);
  for (int i = 0; i < SAVE_FILE_BYTES; ++i) {
    const bool padding = i >= 17 && i < 20;
    if (written[i] != (padding ? 0 : bytes[i])) std::abort();
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes as a file of their own: exactly that long on the heap, so a read past them is
  // caught.
  try_file(std::vector<unsigned char>(data, data + size));

  // The bytes laid over a real save (stage 1 at (10, 10)), so that most tries are close to a
  // record the game would take.
  save_record = SaveRecord{};
  save_record.stage = 1;
  save_record.area = 1;
  save_record.x = save_record.y = 10.0f;
  unsigned char base[SAVE_FILE_BYTES];
  encode_save_record(base);
  std::vector<unsigned char> near(base, base + SAVE_FILE_BYTES);
  for (std::size_t i = 0; i < size && i < near.size(); ++i) near[i] ^= data[i];
  try_file(near);
  return 0;
}
