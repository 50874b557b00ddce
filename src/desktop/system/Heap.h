#pragma once

#include <cstddef>

namespace ivel::desktop {

/// Has large blocks come from the heap, in huge pages where the system has them. Call it first in `main`.
///
/// A software GL driver takes its textures from the heap. Left alone, the allocator maps every atlas afresh, and the
/// page faults are most of the time that a screen switch takes.
void prepareHeapForTextures();

/// Gives the free parts of the heap back to the system whenever atlases have come or gone.
class HeapTrimmer
{
public:
    void follow(std::size_t textureBytes);

private:
    std::size_t _bytesAtLastTrim = 0;
};

} // namespace ivel::desktop
