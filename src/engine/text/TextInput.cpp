/*
 * Edits a text of whole characters at a caret and shows it through a child text field. Keys and
 * typed text arrive from TextFocus, change the text, the composition or the caret index, and end
 * in a refresh that rebuilds the shown text and places caret and underline. The composition stays
 * apart from the text until it is typed, and is merely inserted at the caret for display.
 */
#include "engine/text/TextInput.h"

#include "engine/text/TextFocus.h"
#include "engine/text/Utf8.h"

namespace ivel {

namespace {

constexpr float PADDING = 3;
constexpr float BORDER = 1;
constexpr float CARET_WIDTH = 1.5f;
constexpr Seconds BLINK = 0.5s;

} // namespace

TextInput::TextInput(TextFocus& focus, float width, float height, TextInputStyle style)
    : _focus(focus), _style(std::move(style))
{
    const auto background = add<Quad>(width, height, _style.background.value_or(WHITE));
    background->setAlpha(_style.background ? 1 : 0);
    if (_style.border) {
        for (const Rect& side : {Rect{0, 0, width, BORDER}, Rect{0, height - BORDER, width, BORDER},
                                 Rect{0, 0, BORDER, height}, Rect{width - BORDER, 0, BORDER, height}})
            addAt<Quad>({side.x, side.y}, side.width, side.height, *_style.border);
    }

    const auto inside = addAt<Sprite>({PADDING, PADDING});
    _field = inside->add<TextField>(width - 2 * PADDING, height - 2 * PADDING, "", _style.format);
    _underline = inside->add<Quad>(0, 0, _style.format.color);
    _caret = inside->add<Quad>(0, 0, _style.format.color);

    onTouch(lifetime(), [this](const TouchEvent& event) {
        // A touch is ignored during a composition, since moving the caret would carry the
        // unfinished text to another place. The touch that gives focus leaves the caret at the
        // end, and a later one moves it.
        const Touch* touch = event.getTouch(*this, TouchPhase::Began);
        if (!touch || !_composition.empty())
            return;
        if (!hasFocus()) {
            this->focus();
            return;
        }
        // The layout can hold an ellipsis that the text lacks, as when an empty text does not fit
        // its box, so the index is limited to the text.
        _caretIndex = std::min(_field->layout().characterAt(touch->locationIn(*_field)), _text.size());
        refresh();
    });
}

std::string TextInput::text() const
{
    return encodeUtf8(_text);
}

void TextInput::setText(std::string_view text)
{
    _text = decodeUtf8(text);
    _composition.clear();
    _caretIndex = _text.size();
    refresh();
}

bool TextInput::hasFocus() const
{
    return _focus.input().get() == this;
}

void TextInput::focus()
{
    _focus.moveTo(std::static_pointer_cast<TextInput>(shared_from_this()));
}

void TextInput::blur()
{
    if (hasFocus())
        _focus.moveTo(nullptr);
}

void TextInput::beginEdit()
{
    _caretIndex = _text.size();
    refresh();
    _focusIn.emit();
}

void TextInput::endEdit()
{
    // A Korean syllable is still a composition when the player stops typing, and it is meant to be kept.
    type(encodeUtf8(_composition));
    _focusOut.emit();
}

void TextInput::type(std::string_view text)
{
    const std::u32string typed = fitting(text);
    _text.insert(_caretIndex, typed);
    _caretIndex += typed.size();
    _composition.clear();
    refresh();
}

void TextInput::compose(std::string_view text)
{
    _composition = fitting(text);
    refresh();
}

void TextInput::press(EditKey key)
{
    if (!_composition.empty()) {
        if (!endsComposition(key))
            return;
        // Typing the composition first puts the caret behind it, and the key acts from there: Left
        // after a composition of one character ends up before that character.
        type(encodeUtf8(_composition));
    }
    switch (key) {
    case EditKey::Backspace:
        if (_caretIndex > 0)
            _text.erase(--_caretIndex, 1);
        break;
    case EditKey::Delete:
        // With the caret at the end this erases nothing, since a string accepts its own size as a
        // position.
        _text.erase(_caretIndex, 1);
        break;
    case EditKey::Left:
        _caretIndex -= _caretIndex > 0 ? 1 : 0;
        break;
    case EditKey::Right:
        _caretIndex = std::min(_caretIndex + 1, _text.size());
        break;
    case EditKey::Home:
        _caretIndex = 0;
        break;
    case EditKey::End:
        _caretIndex = _text.size();
        break;
    case EditKey::Enter:
        if (_style.format.wrap)
            type("\n");
        else
            blur();
        // Both branches have refreshed by now, since ending the edit types the composition, even
        // an empty one.
        return;
    }
    refresh();
}

std::u32string TextInput::fitting(std::string_view text) const
{
    std::u32string characters = decodeUtf8(text);
    // Drops tabs and other control characters, and keeps a line feed just where the field takes
    // several lines.
    std::erase_if(characters, [this](char32_t c) { return c < U' ' && !(c == U'\n' && _style.format.wrap); });
    if (_style.maxChars > 0) {
        const auto limit = static_cast<std::size_t>(_style.maxChars);
        // The inner minimum keeps the subtraction from wrapping round when setText has gone past
        // the limit. With a limit of 10, a text of 8 takes 2 more characters and a text of 12
        // takes none.
        characters.resize(std::min(characters.size(), limit - std::min(_text.size(), limit)));
    }
    return characters;
}

void TextInput::refresh()
{
    _field->setText(encodeUtf8(std::u32string(_text).insert(_caretIndex, _composition)));
    // Stopping the old blink and starting a new one below keeps the caret solid for the first half
    // second after each change.
    _blinking.clear();
    _caret->setVisible(hasFocus());
    _underline->setVisible(hasFocus());
    if (!hasFocus())
        return;

    const Rect start = _field->layout().caretAt(_caretIndex);
    const Rect caret = _field->layout().caretAt(_caretIndex + _composition.size());
    _caret->setPosition(caret.x, caret.y);
    _caret->setSize(CARET_WIDTH, caret.height);
    // A composition that runs over a line break is underlined on its last line alone, from the
    // left edge of the text. Without a composition both positions are the same and the underline
    // has no width.
    const float left = start.y == caret.y ? start.x : _field->layout().bounds().x;
    _underline->setPosition(left, caret.bottom() - BORDER);
    _underline->setSize(caret.x - left, BORDER);
    _blinking.every(BLINK, [this] { _caret->setVisible(!_caret->visible()); });
}

} // namespace ivel
