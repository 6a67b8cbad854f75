// Any bytes as save/keyconfig.dat: reading it never goes outside the line buffer or the table,
// every row it leaves reads as 0..1000 from the devices and describes itself in at most 255
// bytes, and the file the key-configuration screen writes from it reads back as the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/key_config.h"
#include "frame/live_devices.h"
#include "fuzz_root.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  use_fuzz_root_once();
  put_root_file("save/keyconfig.dat", data, size);
  set_default_key_config();
  if (!load_key_config()) std::abort();

  // Every key and button down, every axis and POV at its end: a row that reads outside the
  // devices' tables shows under ASan.
  std::memset(live_keys, 1, sizeof live_keys);
  for (auto& pad : live_pads) {
    pad.x = pad.y = pad.z = pad.rx = pad.ry = pad.rz = 1000;
    for (auto& pov : pad.pov) pov = 9000;
    for (auto& button : pad.buttons) button = 128;
  }
  KeyAssignment read[KEY_ASSIGNMENT_ROWS];
  for (int row = 0; row < KEY_ASSIGNMENT_ROWS; ++row) {
    read[row] = key_assignments[row];
    const int value = assignment_value(key_assignments[row]);
    if (value < 0 || value > 1000) std::abort();
    if (std::strlen(describe_assignment(row)) > 255) std::abort();
  }

  save_key_config();
  set_default_key_config();
  if (!load_key_config()) std::abort();
  if (std::memcmp(read, key_assignments, sizeof read) != 0) std::abort();
  return 0;
}
