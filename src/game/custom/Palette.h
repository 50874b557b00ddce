#pragma once

#include <array>
#include <cstdint>

namespace ivel {

/// The colours that tint hair and eyes. Outfits hold an index into it, so its order is part of the saved form.
constexpr std::array<std::uint32_t, 40> PALETTE{
    0xFF5B5B, 0xE10005, 0xFF7DB1, 0xFF2F63, 0x88282B, 0xBF481C, 0xFF6C1E, 0xFFB509, 0xFFE466, 0x63D616,
    0x14C5B8, 0x66D1FF, 0x1E65BB, 0x6A6387, 0x302B60, 0xE375FF, 0xA546DD, 0xFFFFFF, 0x6D6D6D, 0x2B2B2B,
    0x330099, 0x993399, 0x07FF64, 0x07FFFF, 0xF9FF00, 0xFF2DEF, 0x695041, 0x660099, 0x996600, 0xBB1162,
    0x9966FF, 0xDBCCFF, 0x9DA35C, 0x217459, 0xFFFFCC, 0x996699, 0x009FFF, 0xFF9966, 0x990033, 0xEBC47A,
};
constexpr int PALETTE_SIZE = PALETTE.size();

/// Lips are not tinted: each of their colours is drawn.
constexpr int LIP_COLOR_NUM = 10;

} // namespace ivel
