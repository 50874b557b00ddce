#pragma once

#include "game/Singleton.h"
#include "game/net/Replies.h"
#include "game/ui/Popup.h"

namespace ivel {

class Button;
class Image;
class Main;

/// Asks whether to leave the game, around an ad and four icons of the maker's other games. It lies on the overlay,
/// where Main keeps it at the centre of the screen, and the stage takes no touches while it is open.
class PopExit : public Popup, public Singleton<PopExit>
{
public:
    explicit PopExit(Main& main);

    /// Opens the popup, or closes it when it is open.
    void init();
    /// Loads the icons of the first eight rows; each opening shows four of them.
    void loadIcon(const std::vector<ExitIconRow>& rows);
    /// Leaves the application at once.
    void exitFunc();

private:
    class Icon;

    void show();
    void hide();
    void layOut();

    Main& _main;
    /// The background, the question and the buttons, which exist only while the popup is open.
    std::shared_ptr<Sprite> _sheet;
    std::vector<std::shared_ptr<Icon>> _icons;
};

} // namespace ivel
