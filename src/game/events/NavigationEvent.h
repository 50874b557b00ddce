#pragma once

#include <string>

namespace ivel {

/// A request to switch screens, which bubbles from a screen or a popup up to Game:
/// `dispatch(NavigationEvent{"gameToPhoto"})`.
struct NavigationEvent
{
    /// The screen to leave in lower case, "To", and the screen to enter, capitalised.
    std::string id;

    /// Without it there is no cover, and the old screen is not torn down.
    bool ani = true;
};

} // namespace ivel
