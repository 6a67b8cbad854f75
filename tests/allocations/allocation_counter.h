// Counts every allocation made through operator new in the binary that links it, so a test can
// show that a stretch of frames allocates nothing, and a long run that it holds no more than it
// did. Only the allocation test and the soak link it: it replaces the global operator new.
#pragma once

#include <cstdint>

// Allocations made so far.
std::uint64_t allocations_so_far();
// Allocations not yet freed.
std::int64_t live_allocations();
