// The door through which an offerwall tells the server what a player has earned. The reward is held until the game
// asks for it.
#pragma once

#include "localserver/Fields.h"

#include <string_view>

namespace ivel::server {

class Players;

class Offerwall
{
public:
    /// Throws when the key has a character that the alphabet lacks.
    Offerwall(Players& players, std::string key, std::string alphabet);

    Json credit(const Fields& request);

private:
    /// The game moves each character forward in the alphabet by the place of the key's character; this moves it back.
    std::string unscramble(std::string userId) const;

    Players& _players;
    std::string _key;
    std::string _alphabet;
};

} // namespace ivel::server
