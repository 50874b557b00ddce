#pragma once

#include "platform/Keyboard.h"

#include <string>
#include <string_view>

namespace ivel {
class TextFocus;
enum class EditKey;
} // namespace ivel

namespace ivel::desktop {

/// The soft keyboard of the desktop: SDL's text input, and whatever input method the desktop runs behind it.
///
/// When an edit ends while a syllable is still being composed, or a key such as Enter or Left is pressed, the field
/// keeps that syllable where it was typed, as it does on a phone. An input method such as ibus-hangul commits the
/// syllable as well: when text input stops, and for each key that it hands on, which SDL delivers before the commit.
/// SDL hands that commit on as typed text, to the next field if text input has started again for one. Such a copy is
/// dropped here, so that every syllable arrives once, in the field where it was typed.
class InputMethod : public platform::Keyboard
{
public:
    /// The pixels in one unit of the window; above 1 on a dense display.
    void setDensity(float density) { _density = density; }

    void beginEdit(const platform::EditArea& area) override;
    void endEdit() override;

    /// What the input method sends, passed on to the field being edited.
    void compose(TextFocus& focus, std::string_view text);
    void commit(TextFocus& focus, std::string_view text);
    void press(TextFocus& focus, EditKey key);

    /// The window has lost the focus, and the input method forgets what it was composing: the field keeps it.
    void focusLost(TextFocus& focus);

private:
    /// The field has taken the composition as typed text; the input method may yet send it.
    void composed();

    float _density = 1;
    std::string _composition;
    std::string _echo;
};

} // namespace ivel::desktop
