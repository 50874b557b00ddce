#include "desktop/system/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace ivel::desktop {

void prepareHeapForTextures()
{
    constexpr std::size_t RESERVE = 1 << 30;
    constexpr std::size_t FENCE = 1 << 20;
    mallopt(M_MMAP_MAX, 0);

    // The advice stays with the addresses after the block is freed, and no memory is taken until they are used.
    // The fence above them keeps the heap from shrinking, which would drop the advice.
    void* block = std::aligned_alloc(sysconf(_SC_PAGESIZE), RESERVE);
    [[maybe_unused]] static void* volatile fence = std::malloc(FENCE);
    if (block)
        madvise(block, RESERVE, MADV_HUGEPAGE);
    std::free(block);
}

void HeapTrimmer::follow(std::size_t textureBytes)
{
    constexpr std::size_t SMALL_ATLAS = 4 << 20;
    const auto [least, most] = std::minmax(textureBytes, _bytesAtLastTrim);
    if (most - least < SMALL_ATLAS)
        return;
    _bytesAtLastTrim = textureBytes;
    malloc_trim(0);
}

} // namespace ivel::desktop
