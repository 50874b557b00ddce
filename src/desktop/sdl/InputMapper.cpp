/*
 * Routes SDL events two ways: pointer and finger events become numbered touches on the engine in
 * drawn pixels, while text and editing keys go to the input method along with the engine's current
 * text focus. A mouse press opens a gesture that moves and a release then continue, and each real
 * finger gets its own number from press to lift. Losing the focus drops this state, so later
 * events of an interrupted gesture are ignored until a new press.
 */
#include "desktop/sdl/InputMapper.h"

#include "desktop/sdl/InputMethod.h"

#include "engine/Engine.h"

namespace ivel::desktop {

namespace {

constexpr int MOUSE_ID = 0;
constexpr int MIRRORED_ID = 1;
// Real fingers count up from here, so they never share an id with the mouse or its mirror.
constexpr int FIRST_FINGER_ID = 2;

/// How far the mirror lies from the pointer, as a share of the screen's width.
constexpr float MIRROR_DISTANCE = 0.025F;

constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

} // namespace

bool InputMapper::feed(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
            mouse(pressed ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        finger(TouchPhase::Began, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        finger(TouchPhase::Moved, event.tfinger);
        break;
    case SDL_FINGERUP:
        finger(TouchPhase::Ended, event.tfinger);
        break;
    case SDL_TEXTINPUT:
        _inputMethod.commit(_engine.textFocus(), event.text.text);
        break;
    case SDL_TEXTEDITING:
        _inputMethod.compose(_engine.textFocus(), event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        _inputMethod.compose(_engine.textFocus(), event.editExt.text ? event.editExt.text : "");
        // SDL allocates the text of an extended event and leaves freeing it to the receiver, so
        // this must come after compose has read it.
        SDL_free(event.editExt.text);
        break;
    case SDL_KEYDOWN:
        return key(event.key);
    default:
        break;
    }
    return false;
}

void InputMapper::focusLost()
{
    _mouseDown = false;
    _fingers.clear();
    _inputMethod.focusLost(_engine.textFocus());
}

void InputMapper::mouse(TouchPhase phase, int x, int y)
{
    const bool begins = phase == TouchPhase::Began;
    // Drops a second press while the button is down, and moves or a release while it is up, so the
    // engine gets each gesture in order.
    if (begins == _mouseDown)
        return;
    _mouseDown = phase != TouchPhase::Ended;

    const Point pixel = Point{static_cast<float>(x), static_cast<float>(y)} * _density;
    if (begins) {
        const Point toMirror{-MIRROR_DISTANCE * static_cast<float>(_engine.screenSize().width), 0};
        // Ctrl counts only at the press: the centre stays fixed for the whole gesture, even if the
        // key is let go. On a screen 1200 wide, a press at x 600 puts the centre at 570 and the
        // second finger at 540; moving to 610 takes that finger to 530.
        _mirror = SDL_GetModState() & KMOD_CTRL ? std::optional(pixel + toMirror) : std::nullopt;
    }
    _engine.touch(MOUSE_ID, phase, pixel);
    if (_mirror)
        _engine.touch(MIRRORED_ID, phase, *_mirror * 2 - pixel);
}

void InputMapper::finger(TouchPhase phase, const SDL_TouchFingerEvent& event)
{
    // The counter only goes up, so a finger that lands again gets a new id.
    if (phase == TouchPhase::Began)
        _fingers.try_emplace(event.fingerId, FIRST_FINGER_ID + _fingersSeen++);
    const auto known = _fingers.find(event.fingerId);
    // A finger whose press was not seen, or that was forgotten when the focus went, has no entry
    // here.
    if (known == _fingers.end())
        return;

    // SDL gives finger positions as shares of the window from 0 to 1, so they need the screen's
    // size and not the density.
    const auto [width, height] = _engine.screenSize();
    _engine.touch(known->second, phase, {event.x * static_cast<float>(width), event.y * static_cast<float>(height)});
    if (phase == TouchPhase::Ended)
        _fingers.erase(known);
}

bool InputMapper::key(const SDL_KeyboardEvent& event)
{
    for (const auto& [code, editKey] : EDIT_KEYS) {
        if (code == event.keysym.sym)
            _inputMethod.press(_engine.textFocus(), editKey);
    }
    // Holding the key down counts as one press, whereas the editing keys above do repeat.
    return !event.repeat && (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK);
}

} // namespace ivel::desktop
