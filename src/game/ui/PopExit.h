#pragma once

#include "game/Run.h"
#include "game/ui/Popup.h"

namespace ivel {

class Main;

/// Asks whether to leave the game. It lies on the overlay, where Main keeps it at the centre of the screen.
// UNFINISHED
class PopExit : public Popup, public Singleton<PopExit>
{
public:
    explicit PopExit(Main& /*main*/) {}

    /// Opens the popup, or closes it when it is open.
    void init() {}
    void exitFunc() { Run::phone().application.exit(); }
};

} // namespace ivel
