#pragma once

#include "engine/Scope.h"

#include <deque>
#include <string>

namespace ivel::desktop {

class PanelLayer;

/// Short notes near the bottom of the screen. They take no touches, and show one after the other.
class Toasts
{
public:
    explicit Toasts(PanelLayer& layer) : _layer(layer) {}

    void show(std::string text);

private:
    void showFirst();

    PanelLayer& _layer;
    std::deque<std::string> _texts;
    Scope _showing;
};

} // namespace ivel::desktop
