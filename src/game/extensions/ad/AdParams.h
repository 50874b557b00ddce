#pragma once

namespace ivel {

/// The codes of ad sizes and alignments that the ad extension takes. The alignments are Android's relative-layout
/// rules.
struct AdParams
{
    static constexpr int SIZE_BANNER = 1;
    static constexpr int SIZE_MEDIUM_RECTANGLE = 2;
    static constexpr int SIZE_FULL_BANNER = 3;
    static constexpr int SIZE_LEADERBOARD = 4;
    static constexpr int SIZE_SMART_BANNER = 5;
    static constexpr int SIZE_WIDE_SKYSCRAPER = 6;

    static constexpr int HALIGN_LEFT = 9;
    static constexpr int VALIGN_TOP = 10;
    static constexpr int HALIGN_RIGHT = 11;
    static constexpr int VALIGN_BOTTOM = 12;
    static constexpr int HALIGN_CENTER = 14;
    static constexpr int VALIGN_MIDDLE = 15;
};

} // namespace ivel
