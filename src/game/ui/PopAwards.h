#pragma once

#include "game/ui/Popup.h"

#include <vector>

namespace ivel {

class AwardObj;
class Button;
class ScrollSprite;

/// The maker's games as a scrolling grid, with the player's level in each. A game that was never played leads to its
/// store page. The display is built at the first opening and kept for the run.
class PopAwards : public Popup
{
public:
    PopAwards();

    void init();
    void linkMarket(const std::string& appId) const;

private:
    void drawFrame();
    void drawGrid();
    void hide();

    std::shared_ptr<Button> _closeBtn;
    std::shared_ptr<ScrollSprite> _list;
    std::vector<std::shared_ptr<AwardObj>> _cells;
};

} // namespace ivel
