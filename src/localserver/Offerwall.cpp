/*
 * Credits a reward to a device that is named plainly or in scrambled form. A scrambled id is first
 * turned back with the key and alphabet; the stars then wait in Players under the plain id.
 */
#include "localserver/Offerwall.h"

#include "localserver/Players.h"
#include "localserver/Refusal.h"

#include <nlohmann/json.hpp>

namespace ivel::server {
namespace {

constexpr std::int64_t MAX_STARS = 10000;

} // namespace

Offerwall::Offerwall(Players& players, std::string key, std::string alphabet)
    : _players(players), _key(std::move(key)), _alphabet(std::move(alphabet))
{
    // Ensures that `unscramble` finds each key character in the alphabet. An empty key passes here
    // and is refused there.
    if (_key.find_first_not_of(_alphabet) != std::string::npos)
        throw std::invalid_argument("local server: the scrambler's key does not fit its alphabet");
}

Json Offerwall::credit(const Fields& request)
{
    const std::string device = request.has("user") ? unscramble(request.code("user")) : request.code("id");
    const bool adFree = request.has("remad") && request.number("remad") > 0;
    _players.holdReward(device, request.number("stars", MAX_STARS), adFree);
    return Json::object();
}

std::string Offerwall::unscramble(std::string userId) const
{
    // Without a key the reward would be accepted for a device that does not exist.
    if (_key.empty())
        throw NO_SCRAMBLER_KEY;
    for (std::size_t i = 0; i < userId.size(); ++i) {
        const std::size_t place = _alphabet.find(userId[i]);
        // The character stays as it is, yet still uses up a place in the key, since the key
        // follows `i`.
        if (place == std::string::npos)
            continue;
        const std::size_t shift = _alphabet.find(_key[i % _key.size()]);
        // Adding the size keeps the unsigned difference from wrapping: in an alphabet of 10, place
        // 1 and shift 3 give (1 + 10 - 3) % 10 = 8.
        userId[i] = _alphabet[(place + _alphabet.size() - shift) % _alphabet.size()];
    }
    return userId;
}

} // namespace ivel::server
