/*
 * Shifts each character along the alphabet by the place that the repeating key's next character
 * has in it.
 */
#include "game/util/EncDec.h"

#include "game/Run.h"

namespace ivel {
namespace {

bool continuesCharacter(char utf8Byte)
{
    return (utf8Byte & 0xC0) == 0x80;
}

} // namespace

std::string EncDec::encrypt0(std::string_view text)
{
    const std::string& key = Run::settings().scramblerKey;
    const std::string& alphabet = Run::settings().scramblerAlphabet;
    std::string result(text);
    // Also keeps the modulo below from dividing by zero.
    if (key.empty())
        return result;

    std::size_t keyPosition = 0;
    for (char& character : result) {
        // A multibyte character thus uses up one key character, not one a byte.
        if (continuesCharacter(character))
            continue;
        const std::size_t shift = alphabet.find(key[keyPosition++ % key.size()]);
        if (const std::size_t position = alphabet.find(character); position != std::string::npos)
            character = alphabet[(position + shift) % alphabet.size()];
    }
    return result;
}

} // namespace ivel
