#pragma once

#include "engine/display/Image.h"

namespace ivel {

/// The faint sheet that keeps touches from whatever lies below it while the spinner turns.
class Veil : public Quad
{
public:
    Veil();
};

/// The arrows that turn while the player waits. The veil is a separate object because some popups lie between the two.
class LoadingSpinner : public Image
{
public:
    explicit LoadingSpinner(Veil& veil);

    void show();
    void hide();

private:
    Veil& _veil;
    Scope _turning;
};

} // namespace ivel
