#pragma once

#include "engine/text/TextInput.h"
#include "platform/Keyboard.h"

#include <memory>
#include <string_view>

namespace ivel {

/// Knows which text input is being edited, keeps the soft keyboard up for it, and hands it what the phone types.
class TextFocus
{
public:
    explicit TextFocus(platform::Keyboard& keyboard) : _keyboard(keyboard) {}

    /// The input being edited, or null.
    std::shared_ptr<TextInput> input() const { return _input.lock(); }
    /// Null ends the edit.
    void moveTo(const std::shared_ptr<TextInput>& input);

    /// Finished text, which takes the place of any composition.
    void type(std::string_view text);
    /// The text that the input method is still working on.
    void compose(std::string_view text);
    void press(EditKey key);

    /// Ends the edit when a touch begins on something else.
    void touchBegan(const DisplayObject* target);
    /// Ends the edit of an input that has been freed, hidden or taken off the display.
    void dropIfGone();

private:
    platform::Keyboard& _keyboard;
    std::weak_ptr<TextInput> _input;
    bool _keyboardUp = false;
};

} // namespace ivel
