#pragma once

#include "game/manager/ads/AdOruImage.h"
#include "game/net/Replies.h"

#include <optional>
#include <variant>

namespace ivel {

class Effect;

/// The ad-free state, and the offers that earn it. Once in a run the player may be asked to install one of the maker's
/// other applications, or else to run one that is installed; the reward is paid on the return to the game.
class Offers
{
public:
    /// `installClicked`: the portal holds a tap on an install offer from an earlier run.
    void setList(std::vector<OfferRow> rows, bool installClicked);
    void build(Sprite& holder);

    void choose();
    void hideButton();
    void settle();

    /// Stands the event button at `place` of the stage, drawn at `scale`, for a screen or popup whose controls lie
    /// under its corner, until `scope` is next cleared. The latest request that still holds wins.
    void moveButton(Point place, Scope& scope, float scale = 1);
    /// Keeps the event button out of sight, its offer standing, until `scope` is next cleared.
    void tuckButton(Scope& scope);
    /// Until `scope` is next cleared, the event button stands back in its corner whenever its place lies on `area` of
    /// the stage: a popup in the middle of the stage keeps clear of that corner.
    void keepButtonOff(const Rect& area, Scope& scope);

    bool isAdFree() const { return _adFree; }
    void setAdFree(bool adFree) { _adFree = adFree; }
    /// Sets the ad-free state with all its effects.
    void grant(Point burstAt = {});

private:
    /// Both answer whether the choice has been made.
    bool chooseInstall();
    bool chooseRun();
    void payEarlierInstall(const OfferRow& row);
    void showButton(AdOruImage& popup);
    /// A place on the stage with a scale, or none for out of sight.
    struct Stand
    {
        std::optional<Point> place;
        float scale;
    };
    /// A place, or an area to keep off.
    using Placing = std::variant<Stand, Rect>;
    void request(Placing placing, Scope& scope);

    struct Badge;

    std::vector<OfferRow> _rows;
    bool _installClicked = false;
    bool _choiceMade = false;
    OfferRow _toInstall;
    AwaitedRewards _awaited;
    bool _adFree = false;

    /// The event button and its sparkle, which move together.
    std::shared_ptr<Badge> _badge;
    std::shared_ptr<Button> _button;
    std::shared_ptr<Effect> _buttonSparkle;
    std::shared_ptr<AdOruImage> _installPopup;
    std::shared_ptr<AdOruImage> _runPopup;
    std::shared_ptr<Effect> _burst;
    Scope _buttonShown;
    Scope _bursting;
};

} // namespace ivel
