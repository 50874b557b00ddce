#pragma once

#include "platform/Bytes.h"

namespace ivel {

/// The 32-bit number whose lowest byte is `data[at]`.
inline std::uint32_t littleEndianAt(platform::ByteView data, std::size_t at)
{
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | std::uint32_t{data[at + 3]} << 24;
}

} // namespace ivel
