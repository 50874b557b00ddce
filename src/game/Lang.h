#pragma once

// The player's language, and the one place where a text, a picture or a font is chosen by it.
// Alternatives always come in the order Korean, Japanese, English; without a Japanese one, English serves.

#include <string>
#include <string_view>
#include <type_traits>

namespace ivel {

enum class Lang
{
    ko,
    ja,
    en
};

/// The language of a locale's name: Korean if it contains "ko", else Japanese if it contains "ja", else English.
Lang langOfLocale(std::string_view localeName);

/// The language of this run.
Lang lang();

/// Picks anything: `byLang("투표수: ", "投票: ", "VOTE: ")`, `byLang(20, 16, 18)`.
template <class Ko, class Ja, class En>
std::common_type_t<Ko, Ja, En> byLang(Ko korean, Ja japanese, En english)
{
    if (lang() == Lang::ko)
        return korean;
    if (lang() == Lang::ja)
        return japanese;
    return english;
}

template <class Ko, class En>
std::common_type_t<Ko, En> byLang(Ko korean, En english)
{
    return byLang(korean, english, english);
}

/// One text in every language, for constexpr tables.
struct Words
{
    std::string_view ko;
    std::string_view ja;
    std::string_view en;

    std::string str() const { return std::string(byLang(ko, ja.empty() ? en : ja, en)); }
};

/// The embedded font, or the device's for Japanese.
const char* langFont();

/// The name of a worded picture: its frames from `first` on are Korean, English and Japanese.
std::string langFrame(std::string_view name, int first = 0);

} // namespace ivel
