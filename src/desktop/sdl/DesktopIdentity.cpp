/*
 * Answers the game's questions about language and advertising id. The locale comes from SDL's list
 * of preferred languages on each call. The advertising id comes from a file in device storage when
 * that holds one of the right shape; otherwise a new one is drawn and written there for the next
 * call to find. The answer leaves through the outbox, which is handed the callback together with
 * the finished id.
 */
#include "desktop/sdl/DesktopIdentity.h"

#include "desktop/system/Outbox.h"
#include "platform/Storage.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <random>

namespace ivel::desktop {

namespace {

constexpr std::string_view ADVERTISING_ID_FILE = "advertising-id";
// An x takes a lower-case hex digit; the other characters are literal, so the 4 and the 8 are the
// same in each id.
constexpr std::string_view ID_PATTERN = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

bool isWellFormed(std::string_view id)
{
    // The comparison covers the length too, so an empty or cut-off file fails, as do upper-case
    // digits.
    return std::ranges::equal(id, ID_PATTERN, [](char letter, char wanted) {
        return wanted == 'x' ? HEX_DIGITS.find(letter) != HEX_DIGITS.npos : letter == wanted;
    });
}

std::string randomId()
{
    std::random_device source;
    std::string id(ID_PATTERN);
    for (char& letter : id) {
        // Sixteen divides the source's range evenly, so the remainder favours no digit.
        if (letter == 'x')
            letter = HEX_DIGITS[source() % HEX_DIGITS.size()];
    }
    return id;
}

} // namespace

platform::Locale DesktopIdentity::locale() const
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language || std::string_view(preferred->language) == "C")
        return {.name = "en-US", .region = "US"};

    const std::string language = preferred->language;
    // "de" with "AT" becomes "de-AT"; without a country the name is just "de" and the region stays
    // empty.
    const std::string region = preferred->country ? preferred->country : "";
    return {.name = region.empty() ? language : language + '-' + region, .region = region};
}

platform::Handle DesktopIdentity::askAdvertisingId(std::function<void(const std::string&)> onAnswer)
{
    return _outbox.answerLater(std::move(onAnswer), advertisingId());
}

std::string DesktopIdentity::advertisingId()
{
    const auto kept = _deviceFiles.read(ADVERTISING_ID_FILE);
    if (kept && isWellFormed(platform::asText(*kept)))
        return std::string(platform::asText(*kept));

    std::string id = randomId();
    _deviceFiles.write(ADVERTISING_ID_FILE, platform::asBytes(id));
    return id;
}

} // namespace ivel::desktop
