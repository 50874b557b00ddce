#pragma once

#include "engine/display/Sprite.h"

namespace ivel::desktop {

struct SampleGame;
struct Surroundings;

/// The ads that every network's stand-in shows. Each promotes the next of the sample games and leads to its store page.
/// The listeners are called between frames, in the order of the events.
class SampleAds
{
public:
    explicit SampleAds(Surroundings& surroundings) : _phone(surroundings) {}

    /// Fills the strip that the game keeps free. A banner that is on show stays as it is.
    void showBanner();
    void hideBanner();

    /// At the top centre. The banner steps aside meanwhile, since it would cover the icons of the exit popup.
    void showRectangle();
    void hideRectangle();

    void showInterstitial(std::function<void()> onClosed);
    /// A video can be closed at any time, but completes only when it is watched to the end.
    void showVideo(std::function<void()> onCompleted, std::function<void()> onClosed);

private:
    const SampleGame& nextGame();
    void fillBanner();
    void placeBanner();
    void leadToStore(DisplayObject& ad, const SampleGame& game);
    std::function<void()> betweenFrames(std::function<void()> listener);

    Surroundings& _phone;
    std::size_t _adsShown = 0;
    std::weak_ptr<Sprite> _banner;
    std::weak_ptr<Sprite> _rectangle;
};

} // namespace ivel::desktop
