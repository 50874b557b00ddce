#pragma once

#include "engine/display/Sprite.h"
#include "game/ui/PopupArguments.h"

#include <string_view>

namespace ivel {

class InBoard;
class InCartoon;
class StarBtn;

/// The root of the stage. It makes every screen and shared popup once, in their drawing order, switches screens when
/// a NavigationEvent reaches it, and is where screens and popups find each other.
class Game : public Sprite
{
public:
    Game();
    ~Game() override;

    /// The height of the strip at the bottom that stays free for the banner: 0, 44 or 64.
    static int adMaskY();

    /// Shows the title.
    void init();

    /// Opens a shared popup; an unknown key does nothing.
    ///
    ///     "newgame", "randvote", "award", "notice_img"
    ///     "queen", "caqueen"    a: the queen
    ///     "tip"                 a: the kind; most hints are skipped
    ///     "star"                a: the occasion, if it is not Asked
    ///     "notice_img_data"     a: the picture's name, b: its action; only queues the notice
    void showCustomPopup(std::string_view key, const PopupArgument& a = {}, const std::string& b = {});

    void showCartoonPopup(CartoonShowing showing);
    void hideCartoonPopup(bool animated);

    /// The one star button belongs to whoever added it last.
    const std::shared_ptr<StarBtn>& getStarBtn() const;

    /// Hands the star button back to the current screen.
    void reinitStarBtn();

    /// The loading spinner with its touch-blocking veil. Nothing is counted: one hideMk ends any number of showMk.
    void showMk();
    void hideMk();

    /// Shows the band behind the banner, for good.
    void onAdMask();

    void actLevelup();

    /// Saves a picture among the player's photos, on Android.
    void saveFile(const Bitmap& picture);

    InCartoon& getInCartoon() const;
    InBoard& getInBoard() const;

    void pauseGame();
    void continueGame();

    /// Now and then, asks the player to rate the game.
    void linkScorePop();

private:
    struct Members;

    void addMasks();
    void showTip(const std::string& kind);

    std::unique_ptr<Members> _members;
};

} // namespace ivel
