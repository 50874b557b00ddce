#pragma once

#include "game/ui/Popup.h"

namespace ivel {

/// A scrolling column of banners for the maker's other games. It is shown once in a run, so it is built when it opens
/// and frees everything when it closes.
class PopNewGame : public Popup
{
public:
    /// Stays closed when no game has a banner.
    void init();

private:
    void hide();
};

} // namespace ivel
