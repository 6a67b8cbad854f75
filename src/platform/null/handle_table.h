// A fixed table of loaded things (pictures, sounds) behind int handles. A handle carries its
// slot and a generation, so a handle kept after its delete (or a zero-initialised one) never
// reaches whatever loads into the slot later: it is simply invalid.
#pragma once

#include <cstdint>

namespace platform {

template <typename T, int SLOT_BITS>
class HandleTable {
 public:
  static constexpr int CAPACITY = 1 << SLOT_BITS;

  // INVALID_HANDLE (-1) when full.
  int add(const T& item) {
    for (int i = 0; i < CAPACITY; ++i) {
      const int slot = (next_ + i) % CAPACITY;
      if (used_[slot]) continue;
      used_[slot] = true;
      items_[slot] = item;
      next_ = (slot + 1) % CAPACITY;
      return (static_cast<int>(generation_[slot]) << SLOT_BITS) | slot;
    }
    return -1;
  }

  T* get(int handle) {
    if (handle < 0) return nullptr;
    const int slot = handle & (CAPACITY - 1);
    const int gen = handle >> SLOT_BITS;
    if (!used_[slot] || static_cast<int>(generation_[slot]) != gen) return nullptr;
    return &items_[slot];
  }

  // Generations start at 1 and skip 0 on wrapping, so handle 0..CAPACITY-1 is never valid.
  void remove(int handle) {
    if (!get(handle)) return;
    const int slot = handle & (CAPACITY - 1);
    used_[slot] = false;
    items_[slot] = T{};
    generation_[slot] = generation_[slot] >= MAX_GENERATION ? 1 : generation_[slot] + 1;
  }

  // Calls f(item) for every item in use, then empties the table.
  template <typename F>
  void clear(F&& f) {
    for (int slot = 0; slot < CAPACITY; ++slot) {
      if (!used_[slot]) continue;
      f(items_[slot]);
      used_[slot] = false;
      items_[slot] = T{};
      generation_[slot] = generation_[slot] >= MAX_GENERATION ? 1 : generation_[slot] + 1;
    }
    next_ = 0;
  }

  // Handles in use: loaded and not yet deleted.
  int size() const {
    int n = 0;
    for (bool used : used_) n += used ? 1 : 0;
    return n;
  }

  template <typename F>
  void for_each(F&& f) {
    for (int slot = 0; slot < CAPACITY; ++slot) {
      if (used_[slot]) f(items_[slot]);
    }
  }

  HandleTable() {
    for (auto& g : generation_) g = 1;
  }

 private:
  static constexpr std::uint32_t MAX_GENERATION = (0x7FFFFFFFu >> SLOT_BITS);
  T items_[CAPACITY]{};
  bool used_[CAPACITY]{};
  std::uint32_t generation_[CAPACITY];
  int next_ = 0;
};

}  // namespace platform
