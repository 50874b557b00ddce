#pragma once

#include "engine/display/Button.h"

#include <string>

namespace ivel::desktop {

class PanelLayer;
struct SampleGame;

/// A sheet that is marked as a sample, filled from the top down, and placed by its centre.
class Card : public Sprite
{
public:
    static constexpr float MARGIN = 16;
    static constexpr float ICON_SIZE = 60;
    static constexpr Point BUTTON_SIZE{124, 42};

    explicit Card(float width) : _width(width) {}

    float innerWidth() const { return _width - 2 * MARGIN; }

    void addRow(const std::shared_ptr<DisplayObject>& row);
    void addPoster(const SampleGame& game);
    /// A row of the game's icon, name and pitch, with a button at its end.
    std::shared_ptr<Button> addListing(const SampleGame& game, const std::string& buttonLabel);

    /// Puts the sheet behind what has been added.
    void finish();

    /// Finishes the card and shows it as a modal panel, which its close button and the Back key close.
    void open(PanelLayer& layer, std::function<void()> onClosed = {});
    /// Does nothing when it is closed already.
    void close();

private:
    float _width;
    float _filled = MARGIN;
    std::function<void()> _onClosed;
};

} // namespace ivel::desktop
