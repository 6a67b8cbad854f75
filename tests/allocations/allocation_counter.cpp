/*
 * Routes the plain, array and nothrow forms of global operator new through malloc, and the
 * matching deletes through free, keeping two running totals that are never reset, so callers
 * compare readings.
 */
#include "allocations/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialized, so allocations made by other files' static constructors are already
// counted correctly.
std::atomic<std::uint64_t> allocation_count{0};
std::atomic<std::uint64_t> free_count{0};

void* counted(std::size_t size) {
  // malloc(0) may return null, which operator new would report as bad_alloc.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p) ++allocation_count;
  return p;
}

void release(void* p) {
  // Deleting null is legal and must not count, or live_allocations would drift below the truth.
  if (!p) return;
  ++free_count;
  std::free(p);
}
}  // namespace

std::uint64_t allocations_so_far() {
  return allocation_count.load();
}

std::int64_t live_allocations() {
  // Unsigned subtraction wraps: 3 allocations less 5 frees casts back to -2.
  return static_cast<std::int64_t>(allocation_count.load() - free_count.load());
}

void* operator new(std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  release(p);
}
void operator delete[](void* p) noexcept {
  release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  release(p);
}

// The library's own code (std::stable_sort's buffer, for one) allocates through the nothrow
// forms and frees through the plain ones: both must come from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return counted(size);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  release(p);
}
