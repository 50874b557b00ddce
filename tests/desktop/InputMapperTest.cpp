#include "desktop/sdl/InputMapper.h"
#include "engine/Engine.h"
#include "support/GlContext.h"

#include <gmock/gmock.h>

namespace ivel::desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct NoKeyboard : platform::Keyboard
{
    void beginEdit(const platform::EditArea& /*area*/) override {}
    void endEdit() override {}
};

/// A screen of twice the stage's size, covered by one object that notes where its fingers are.
class InputMapperTest : public testing::Test
{
protected:
    InputMapperTest()
    {
        const auto pad = engine.stage().add<Quad>(800, 480);
        pad->onTouch(pad->lifetime(), [this, &pad = *pad](const TouchEvent& event) {
            _fingers.clear();
            for (const Touch* touch : event.getTouches(pad)) {
                if (touch->phase != TouchPhase::Ended)
                    _fingers.push_back(touch->position);
            }
        });
    }

    ~InputMapperTest() override { SDL_SetModState(KMOD_NONE); }

    const std::vector<Point>& fingersAfter(const SDL_Event& event)
    {
        input.feed(event);
        engine.tick();
        return _fingers;
    }

    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event key(SDL_Keycode code, bool repeat = false)
    {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
    }

    test::GlContext gl;
    NoKeyboard keyboard;
    Engine engine{keyboard, {1600, 960}};
    InputMapper input{engine};

private:
    std::vector<Point> _fingers;
};

TEST_F(InputMapperTest, OnlyTheLeftButtonIsAFingerAndItFollowsTheDisplaysDensity)
{
    input.setDensity(2);
    EXPECT_THAT(fingersAfter(motion(10, 10)), IsEmpty());
    EXPECT_THAT(fingersAfter(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)), IsEmpty());
    EXPECT_THAT(fingersAfter(button(SDL_MOUSEBUTTONDOWN, 100, 50)), ElementsAre(Point{100, 50}));
    EXPECT_THAT(fingersAfter(motion(120, 60)), ElementsAre(Point{120, 60}));
    EXPECT_THAT(fingersAfter(button(SDL_MOUSEBUTTONUP, 120, 60)), IsEmpty());
}

TEST_F(InputMapperTest, CtrlAddsAMirroredFingerThatLiftsWithTheButton)
{
    SDL_SetModState(KMOD_LCTRL);
    EXPECT_THAT(fingersAfter(button(SDL_MOUSEBUTTONDOWN, 400, 200)), ElementsAre(Point{200, 100}, Point{160, 100}));
    SDL_SetModState(KMOD_NONE);
    EXPECT_THAT(fingersAfter(motion(420, 240)), ElementsAre(Point{210, 120}, Point{150, 80}));
    EXPECT_THAT(fingersAfter(button(SDL_MOUSEBUTTONUP, 420, 240)), IsEmpty());
    EXPECT_THAT(fingersAfter(button(SDL_MOUSEBUTTONDOWN, 400, 200)), ElementsAre(Point{200, 100}));
}

TEST_F(InputMapperTest, FingersOfATouchScreenAreKeptApart)
{
    constexpr SDL_FingerID SAME_LOW_BITS = 1LL << 32;
    fingersAfter(finger(SDL_FINGERDOWN, 0, 0.25F, 0.5F));
    fingersAfter(finger(SDL_FINGERDOWN, SAME_LOW_BITS, 0.5F, 0.5F));
    EXPECT_THAT(fingersAfter(finger(SDL_FINGERMOTION, SAME_LOW_BITS, 0.75F, 0.25F)),
                ElementsAre(Point{200, 240}, Point{600, 120}));
    EXPECT_THAT(fingersAfter(finger(SDL_FINGERUP, 0, 0.25F, 0.5F)), ElementsAre(Point{600, 120}));
}

TEST_F(InputMapperTest, KeysAndTheInputMethodEditTheFocusedField)
{
    const auto field = engine.overlay().add<TextInput>(engine.textFocus(), 200, 30, TextInputStyle{});
    field->focus();

    input.feed({.edit = {.type = SDL_TEXTEDITING, .text = "이ㅂ"}});
    input.feed({.text = {.type = SDL_TEXTINPUT, .text = "이벨!"}});
    input.feed(key(SDLK_LEFT));
    input.feed(key(SDLK_BACKSPACE));
    input.feed({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("いべる")}});
    input.feed({.text = {.type = SDL_TEXTINPUT, .text = "イベル"}});
    EXPECT_FALSE(input.feed(key(SDLK_RETURN)));

    EXPECT_EQ(field->text(), "이イベル!");
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(InputMapperTest, HoldingEscapeIsOnePressOfBack)
{
    EXPECT_TRUE(input.feed(key(SDLK_ESCAPE)));
    EXPECT_FALSE(input.feed(key(SDLK_ESCAPE, true)));
}

} // namespace
} // namespace ivel::desktop
