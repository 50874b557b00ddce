/*
 * Converts between UTF-8 and whole characters. Decoding skips malformed sequences and goes on
 * after them, so it does not fail; both directions use one table of the smallest character for
 * each length.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace ivel {

namespace {

/// By the number of bytes: the smallest character that needs so many.
constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};

// The range left out is that of the surrogates, which UTF-8 may not carry.
bool isCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    const auto leadingOnes = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)); };
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const char lead = text[at++];
        const int length = leadingOnes(lead);
        if (length == 0)
            characters += static_cast<char32_t>(lead);
        if (length < 2 || length > 4)
            continue;
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so a truncated character does
        // not swallow the one after it.
        for (; read < length && at < text.size() && leadingOnes(text[at]) == 1; ++read)
            code = code << 6 | (text[at++] & 0x3F);
        // The table rejects characters written longer than needed: C0 80 decodes to 0, which is
        // below 0x80.
        if (read == length && code >= SMALLEST[length] && isCharacter(code))
            characters += code;
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    for (const char32_t code : characters) {
        int length = 4;
        while (code < SMALLEST[length])
            --length;
        // The cast below keeps the low byte, which holds as many leading ones as there are bytes.
        // For U+20AC the length is 3, the mark's low byte E0, and the result E2 82 AC.
        const char32_t mark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(mark | code >> 6 * (length - 1));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
    return text;
}

} // namespace ivel
