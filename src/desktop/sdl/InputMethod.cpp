#include "desktop/sdl/InputMethod.h"

#include "engine/text/TextFocus.h"

#include <SDL.h>

#include <cmath>
#include <utility>

namespace ivel::desktop {

void InputMethod::beginEdit(const platform::EditArea& area)
{
    const auto toWindow = [this](int length) { return static_cast<int>(std::lround(length / _density)); };
    const SDL_Rect field{toWindow(area.x), toWindow(area.y), toWindow(area.width), toWindow(area.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

void InputMethod::endEdit()
{
    composed();
    SDL_StopTextInput();
}

void InputMethod::compose(TextFocus& focus, std::string_view text)
{
    // Something new is being composed, so whatever the input method still had to send has come.
    if (!text.empty())
        _echo.clear();
    _composition = text;
    focus.compose(text);
}

void InputMethod::commit(TextFocus& focus, std::string_view text)
{
    _composition.clear();
    // A long commit comes in pieces.
    if (!_echo.empty() && std::string_view(_echo).starts_with(text)) {
        _echo.erase(0, text.size());
        return;
    }
    _echo.clear();
    focus.type(text);
}

void InputMethod::press(TextFocus& focus, EditKey key)
{
    // The input method hands on only keys that it has no use for, and commits what it composed after them: the field
    // has kept it by then.
    if (endsComposition(key) && focus.input())
        composed();
    focus.press(key);
}

void InputMethod::focusLost(TextFocus& focus)
{
    if (_composition.empty())
        return;
    focus.type(_composition);
    composed();
}

void InputMethod::composed()
{
    if (!_composition.empty())
        _echo = std::exchange(_composition, {});
}

} // namespace ivel::desktop
