/*
 * Converts text to and from percent escapes byte by byte, so a multibyte character becomes several
 * escapes.
 */
#include "platform/PercentCoding.h"

#include <charconv>

namespace ivel::platform {

namespace {

constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
constexpr int HEX = 16;

} // namespace

std::string percentEncode(std::string_view text, std::string_view keep)
{
    std::string encoded;
    for (const char letter : text) {
        // A plain `char` may be negative and would index outside the digits. Byte 195 gives 195 /
        // 16 = 12 and 195 % 16 = 3, thus "%C3".
        const auto byte = static_cast<unsigned char>(letter);
        if (UNRESERVED.find(letter) != UNRESERVED.npos || keep.find(letter) != keep.npos)
            encoded += letter;
        else
            encoded += {'%', HEX_DIGITS[byte / HEX], HEX_DIGITS[byte % HEX]};
    }
    return encoded;
}

std::string percentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%') {
            const std::string_view digits = text.substr(at + 1, 2);
            unsigned char escaped = 0;
            // Both digits must be consumed: "%4G" stops after the 4 and stays as written.
            if (digits.size() == 2 && std::from_chars(digits.begin(), digits.end(), escaped, HEX).ptr == digits.end()) {
                byte = escaped;
                // Skips the digits, and the loop steps over the sign. Decoded bytes are not read
                // again, so "%2541" gives "%41".
                at += digits.size();
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

} // namespace ivel::platform
