#pragma once

#include <string>
#include <string_view>

namespace ivel::bake {

/// What an ABC score tells the baker in its `%%bake` lines, which abc2midi passes over.
struct Score
{
    /// The name under which the game asks for the sound.
    std::string asset;
    /// The exact length of the baked sound.
    double seconds = 0;
    /// What rings on past the end of a loop is heard at its start; any other sound fades out instead.
    bool loops = false;
    /// Decibels away from the loudness that all sounds share.
    double gain = 0;

    /// Throws std::runtime_error for a line that is missing, unknown or out of range.
    static Score parse(std::string_view abc);
};

} // namespace ivel::bake
