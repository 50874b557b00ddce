#pragma once

#include <string>
#include <string_view>

namespace ivel {

/// Makes the offerwalls' user id from the device id: a keyed shift over an alphabet, both of them settings that the
/// reward servers share. It hides the id from a glance, and is no cipher.
class EncDec
{
public:
    EncDec() = delete;

    /// Characters outside the alphabet stay as they are, so the result is as long as the text.
    static std::string encrypt0(std::string_view text);
};

} // namespace ivel
