#pragma once

#include <cstdint>

namespace ivel::amf {

/// The first byte of every encoded value. Dates, XML, byte arrays, vectors and dictionaries have no use here.
enum class Marker : std::uint8_t
{
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
};

/// Integers are 29 bits wide, with a sign; any other number travels as a double.
constexpr std::int32_t MIN_INTEGER = -(1 << 28);
constexpr std::int32_t MAX_INTEGER = (1 << 28) - 1;

/// The low bits of the header of a text, a list or an object. A header without INLINE is an index into a table.
constexpr std::uint32_t INLINE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;

} // namespace ivel::amf
