// Any bytes as save/save.dat, and as its backup: the decoder reads only the record's 484 bytes,
// takes only a record that can be a real game, and what it takes writes back as the same bytes;
// "つづきから" reads save.dat when the decoder takes it, else the backup when the decoder takes
// that, else starts with no save, and leaves both files as they were.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dialogue/save_file.h"
#include "fuzz_root.h"
#include "player/player.h"
#include "world/save_record.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"

namespace {

// Decodes one file's bytes and checks what the decoder did with them; true when it took them.
bool try_decode(const std::vector<unsigned char>& bytes) {
  SaveRecord record{};
  const bool taken = decode_save_record(bytes.data(), static_cast<int>(bytes.size()), &record);
  if (!taken) {
    // Untouched.
    const SaveRecord empty{};
    if (std::memcmp(&record, &empty, sizeof empty) != 0) std::abort();
    return false;
  }
  if (bytes.size() < SAVE_FILE_BYTES) std::abort();
  const StageTable* table = stage_table(record.stage);
  if (table == nullptr || !std::isfinite(record.x) || !std::isfinite(record.y)) std::abort();
  if (record.x < 0 || record.x > table->width * TILE_SIZE || record.y < 0 ||
      record.y > table->height * TILE_SIZE)
    std::abort();
  for (auto count : record.item_count) {
    if (count < 0 || count > 10) std::abort();
  }
  save_record = record;
  unsigned char written[SAVE_FILE_BYTES];
  encode_save_record(written);
  for (int i = 0; i < SAVE_FILE_BYTES; ++i) {
    const bool padding = i >= 17 && i < 20;
    if (written[i] != (padding ? 0 : bytes[i])) std::abort();
  }
  return true;
}

// A real save (stage 1 at (10, 10)) with `data` laid over it, so that most tries are close to a
// record the game would take.
std::vector<unsigned char> near_a_save(const std::uint8_t* data, std::size_t size) {
  save_record = SaveRecord{};
  save_record.stage = 1;
  save_record.area = 1;
  save_record.x = save_record.y = 10.0f;
  unsigned char base[SAVE_FILE_BYTES];
  encode_save_record(base);
  std::vector<unsigned char> near(base, base + SAVE_FILE_BYTES);
  for (std::size_t i = 0; i < size && i < near.size(); ++i) near[i] ^= data[i];
  return near;
}

std::vector<unsigned char> read_back(const char* relative) {
  std::vector<unsigned char> bytes;
  std::FILE* f = std::fopen((fuzz_root() + "/" + relative).c_str(), "rb");
  if (f == nullptr) std::abort();
  for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
  std::fclose(f);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  use_fuzz_root_once();
  // The bytes as a file of their own: exactly that long on the heap, so a read past them is
  // caught.
  const std::vector<unsigned char> own(data, data + size);
  const bool own_taken = try_decode(own);
  const std::vector<unsigned char> near = near_a_save(data, size);
  const bool near_taken = try_decode(near);

  // The bytes as save.dat, and as a backup beside it the bytes laid over a real save: the game
  // continues from the first of the two the decoder takes.
  put_root_file(SAVE_PATH, own.data(), own.size());
  put_root_file(SAVE_BACKUP_PATH, near.data(), near.size());
  const std::vector<unsigned char>& want = own_taken ? own : near;
  save_record = SaveRecord{};
  current_stage = 0;
  player.x = 100.0f;
  player.y = 778.0f;
  const bool loaded = load_game();
  if (loaded != (own_taken || near_taken)) std::abort();
  if (loaded) {
    unsigned char written[SAVE_FILE_BYTES];
    encode_save_record(written);
    if (std::memcmp(written, want.data(), 16) != 0 ||
        std::memcmp(written + 20, want.data() + 20, SAVE_FILE_BYTES - 20) != 0)
      std::abort();
    if (current_stage != save_record.stage || player.x != save_record.x) std::abort();
  } else if (save_record.stage != 0 || easy_mode != 0 || player.x != 100.0f) {
    std::abort();
  }
  if (read_back(SAVE_PATH) != own || read_back(SAVE_BACKUP_PATH) != near) std::abort();
  return 0;
}
