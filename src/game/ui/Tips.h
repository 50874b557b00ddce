#pragma once

#include "game/Lang.h"

#include <span>
#include <string_view>

namespace ivel {

/// One kind of tip, with the texts of which the tips popup shows one.
struct Tip
{
    std::string_view kind;

    /// A text may hold {n}, the vote bonus.
    std::span<const Words> texts;

    /// Hints are the small talk of later visits to a room: they carry a label, and most are skipped.
    bool isHint = false;
};

/// What stands before every hint.
inline constexpr Words HINT_LABEL = {"팁. ", "ヒント. ", "Tip. "};

/// Null for a kind that does not exist.
const Tip* findTip(std::string_view kind);

} // namespace ivel
