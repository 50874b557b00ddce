#pragma once

#include "engine/amf/Value.h"

#include <span>

namespace ivel::amf {

/// Decodes the first AMF3 value of the bytes. They may come from anywhere: what is cut short, malformed, cyclic,
/// nested absurdly deep or inflated by references gives nothing. An object of a named class is read as an anonymous
/// one.
std::optional<Value> read(std::span<const std::uint8_t> bytes);

} // namespace ivel::amf
