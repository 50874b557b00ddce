#pragma once

#include <cstddef>
#include <string>

namespace ivel {

/// What is known about one GL context. GL objects point to it weakly: when the context is lost the renderer replaces
/// this, and they see that their names are no longer theirs to use or delete.
struct GlContextInfo
{
    /// Asks the current context.
    static GlContextInfo query();

    std::string driver;
    bool hasDxt5 = false;
    /// Mipmaps for sizes that are no power of two.
    bool hasFreeMipmaps = false;
    std::size_t textureBytes = 0;
};

} // namespace ivel
