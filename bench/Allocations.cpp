/*
 * Counts allocations per thread by replacing global operator new, so that a benchmark can subtract
 * two readings.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

std::size_t ivel::test::allocationsSoFar()
{
    return allocations;
}

// AddressSanitizer brings an allocator of its own.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

#endif
