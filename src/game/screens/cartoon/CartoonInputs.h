#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace ivel {

class TextInput;

/// The cartoon maker's two text inputs. They lie on the overlay, above every popup, so each is hidden and takes no
/// touches except while the player types into it.
struct CartoonInputs
{
    static constexpr Rect TITLE_AREA{123.5f, 20, 435, 30};
    static constexpr int MOST_TITLE_CHARS = 30;

    CartoonInputs();

    void putOnOverlay() const;
    void takeOffOverlay() const;

    /// Shows an input and gives it the keyboard. It hides again when the edit ends.
    static void edit(TextInput& input);

    const std::shared_ptr<TextInput> title;
    const std::shared_ptr<TextInput> talk;
};

} // namespace ivel
