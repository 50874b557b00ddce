// The ways in which the server says no. A refusal is thrown where it is found, undoes the request's changes and
// becomes the reply's errcode.
#pragma once

#include <string_view>

namespace ivel::server {

struct Refusal
{
    std::string_view errcode;
};

inline constexpr Refusal MALFORMED{"E100"};
inline constexpr Refusal NO_SCRAMBLER_KEY{"E101"};
inline constexpr Refusal NO_SUCH_ENTRY{"E201"};
inline constexpr Refusal NO_ENTRIES_LEFT{"E301"};
inline constexpr Refusal NO_REPORTS_LEFT{"E401"};
inline constexpr Refusal ALREADY_REPORTED{"E402"};
inline constexpr Refusal BARRED{"E501"};

} // namespace ivel::server
