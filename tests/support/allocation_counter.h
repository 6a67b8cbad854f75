// Counts every allocation made through operator new in the test binary, so a test can show
// that a stretch of frames allocates nothing.
#pragma once

#include <cstdint>

std::uint64_t allocations_so_far();
