#pragma once

#include <string>

namespace ivel {

/// Another player's saved dance show.
struct UserData
{
    int idx = 0;
    std::string id;
    std::string nick;
    std::string sdata; ///< The web form of the outfits and dance slots, still unchecked.
};

} // namespace ivel
