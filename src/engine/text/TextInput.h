#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

#include <optional>
#include <string>

namespace ivel {

class TextFocus;

enum class EditKey
{
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Enter,
};

/// While the input method composes, Backspace is its own, to take back part of what it composes. Any other key that
/// reaches the field ends the composition, which the field keeps where it was typed before the key acts.
constexpr bool endsComposition(EditKey key)
{
    return key != EditKey::Backspace;
}

struct TextInputStyle
{
    /// With `wrap` the field takes several lines, and Enter starts a new one instead of ending the edit.
    TextFormat format{.hAlign = HAlign::Left, .wrap = false};
    std::optional<Rgb> background;
    std::optional<Rgb> border;
    /// Counts characters, not bytes. 0 is no limit.
    int maxChars = 0;
};

/// A field that the player types into, with a caret and the input method's unfinished text underlined.
/// A touch on it begins the edit; a touch anywhere else ends it.
class TextInput : public Sprite
{
public:
    TextInput(TextFocus& focus, float width, float height, TextInputStyle style);

    std::string text() const;
    /// Not held to the limit. The caret goes to the end.
    void setText(std::string_view text);

    bool hasFocus() const;
    /// Begins the edit and asks for the soft keyboard.
    void focus();
    void blur();

    void onFocusIn(Scope& scope, std::function<void()> listener) { _focusIn.connect(scope, std::move(listener)); }
    void onFocusOut(Scope& scope, std::function<void()> listener) { _focusOut.connect(scope, std::move(listener)); }

private:
    friend class TextFocus;

    void beginEdit();
    void endEdit();
    void type(std::string_view text);
    void compose(std::string_view text);
    void press(EditKey key);
    std::u32string fitting(std::string_view text) const;
    void refresh();

    TextFocus& _focus;
    TextInputStyle _style;
    std::u32string _text;
    std::u32string _composition;
    std::size_t _caretIndex = 0;
    std::shared_ptr<TextField> _field;
    std::shared_ptr<Quad> _caret;
    std::shared_ptr<Quad> _underline;
    Scope _blinking;
    Signal<> _focusIn;
    Signal<> _focusOut;
};

} // namespace ivel
