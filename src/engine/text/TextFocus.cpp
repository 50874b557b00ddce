/*
 * Passes what is typed to one text input at a time and opens and closes the soft keyboard as that
 * role moves. The input is held weakly, so typing does nothing once it has been freed.
 */
#include "engine/text/TextFocus.h"

namespace ivel {

void TextFocus::moveTo(const std::shared_ptr<TextInput>& input)
{
    const auto previous = this->input();
    if (input && input == previous)
        return;
    // Cleared before the old input ends its edit: its closing refresh must find no focus, or the
    // caret would stay visible and go on blinking.
    _input.reset();
    if (std::exchange(_keyboardUp, false))
        _keyboard.endEdit();
    if (previous)
        previous->endEdit();
    if (!input)
        return;

    _input = input;
    _keyboardUp = true;
    const Rect area = input->globalBounds();
    _keyboard.beginEdit({static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                         static_cast<int>(area.height)});
    // Comes after `_input` is set, because the refresh in it shows the caret for the focused input
    // alone.
    input->beginEdit();
}

void TextFocus::type(std::string_view text)
{
    if (const auto edited = input())
        edited->type(text);
}

void TextFocus::compose(std::string_view text)
{
    if (const auto edited = input())
        edited->compose(text);
}

void TextFocus::press(EditKey key)
{
    if (const auto edited = input())
        edited->press(key);
}

void TextFocus::touchBegan(const DisplayObject* target)
{
    const auto edited = input();
    while (target && target != edited.get())
        target = target->parent();
    if (edited && !target)
        moveTo(nullptr);
}

void TextFocus::dropIfGone()
{
    // The flag outlasts a freed input, so the keyboard is still closed when the weak pointer has
    // nothing left to give.
    if (const auto edited = input(); _keyboardUp && !(edited && edited->takesTouches()))
        moveTo(nullptr);
}

} // namespace ivel
