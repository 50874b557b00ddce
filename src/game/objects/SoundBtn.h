#pragma once

#include "engine/display/Button.h"

namespace ivel {

class TextureAtlas;

/// The button that switches all sound on and off, and shows which it is.
class SoundBtn : public Button
{
public:
    /// The atlas holds "soundBtn", on and off. The button answers until the visit ends.
    SoundBtn(const TextureAtlas& atlas, Scope& visit);
};

} // namespace ivel
