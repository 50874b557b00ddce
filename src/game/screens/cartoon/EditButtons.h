#pragma once

#include "engine/display/Sprite.h"

#include <vector>

namespace ivel {

class Button;

/// The five buttons beside the cartoon maker's panel. They look dim while the panel is empty, but act all the same.
class EditButtons : public Sprite
{
public:
    enum Kind
    {
        TALK,
        FLIP,
        CHARACTER,
        BACKGROUND,
        REMOVE
    };

    EditButtons();

    Button& operator[](Kind kind) const { return *_buttons[kind]; }
    void setDim(bool dim);

private:
    std::vector<std::shared_ptr<Button>> _buttons;
};

} // namespace ivel
