#pragma once

#include "engine/display/Image.h"

namespace ivel {

/// The star that pops up here and there during a show, and pays when it is touched.
class ShowStar : public Image
{
public:
    /// `onTaken` is told where the star was.
    explicit ShowStar(std::function<void(Point)> onTaken);

    /// Stars come from now on, more rarely in another player's show.
    void start(bool ownShow);
    /// No further star comes; one that is up stays.
    void stop() { _schedule.clear(); }
    void hide();

private:
    void makeRandStar(bool ownShow);

    std::function<void(Point)> _onTaken;
    float _pulse = 0;
    Scope _schedule;
    Scope _shown;
};

} // namespace ivel
