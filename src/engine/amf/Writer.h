#pragma once

#include "engine/amf/Value.h"

namespace ivel::amf {

/// Encodes one value in AMF3. Texts and traits that come again are written as references.
std::vector<std::uint8_t> write(const Value& value);

} // namespace ivel::amf
