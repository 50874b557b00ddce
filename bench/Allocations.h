#pragma once

#include <cstddef>

namespace ivel::test {

/// How often this thread has allocated. The benchmarks replace the global allocator in order to count.
std::size_t allocationsSoFar();

} // namespace ivel::test
