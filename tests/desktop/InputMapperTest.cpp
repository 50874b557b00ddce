#include "desktop/sdl/InputMapper.h"
#include "desktop/sdl/InputMethod.h"
#include "engine/Engine.h"
#include "support/GlContext.h"

#include <gmock/gmock.h>

namespace ivel::desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
    InputMethod inputMethod;
    Engine engine{inputMethod, {1600, 960}};
    InputMapper input{engine, inputMethod};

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

/// What the input method and the player do, in the order that SDL delivers it.
struct Step
{
    enum Kind
    {
        Compose,
        Commit,
        Key,
        Tap,
        FocusLost,
    } kind;
    std::string text;
    SDL_Keycode code = SDLK_UNKNOWN;
};
using Steps = std::vector<Step>;

Steps operator+(Steps steps, const Steps& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

/// What the input method sends, as SDL passes it on: a composition, or with "=" before it a commit.
Steps ime(std::initializer_list<std::string> texts)
{
    Steps steps;
    for (const std::string& text : texts) {
        if (text.starts_with('='))
            steps.push_back({Step::Commit, text.substr(1)});
        else
            steps.push_back({Step::Compose, text});
    }
    return steps;
}

/// ibus-hangul's commit of the syllable that it held when text input stopped, as it comes once text input starts again.
Steps lateCommit(const std::string& syllable)
{
    return ime({"", "=" + syllable, ""});
}

Steps press(SDL_Keycode code)
{
    return {{Step::Key, "", code}};
}

/// ibus-hangul's commit of the syllable that it held when a key came that it hands on: SDL delivers the key first.
Steps handsOn(SDL_Keycode code, const std::string& syllable)
{
    return press(code) + ime({"", "=" + syllable, "", ""});
}

Steps tap(const std::string& where)
{
    return {{Step::Tap, where}};
}

const Steps ENTER = press(SDLK_RETURN);
/// The input method drops what it composes, and SDL passes nothing on until the focus is back.
const Steps FOCUS_LOST_AND_BACK{{Step::FocusLost, ""}, {Step::Compose, ""}, {Step::Compose, ""}};
const std::string LONGEST = "にほんごをべんきょうしています";
/// SDL cuts a commit into pieces that fit its event.
const Steps LONGEST_IN_PIECES = ime({"=にほんごをべんきょう", "=しています"});

struct Typing
{
    std::string name;
    Steps steps;
    std::string title;
    std::string balloon;
};

void PrintTo(const Typing& typing, std::ostream* out)
{
    *out << typing.name;
}

/// The steps in the one-line title, and then a tap outside.
Typing inTitle(const std::string& name, const Steps& steps, const std::string& text)
{
    return {name + "InTheTitle", tap("title") + steps + tap("outside"), text, ""};
}

/// The steps in the balloon, and then a tap outside.
Typing inBalloon(const std::string& name, const Steps& steps, const std::string& text)
{
    return {name + "InABalloon", tap("balloon") + steps + tap("outside"), "", text};
}

/// ibus-hangul's 안녕, with 녕 still composing, and so on.
const Steps ANNYEONG = ime({"ㅇ", "아", "안", "", "=안", "ㄴ", "녀", "녕"});
const Steps HANGEUL = ime({"ㅎ", "하", "한", "", "=한", "ㄱ", "그", "글"});
const Steps GA = ime({"ㄱ", "가"});
const Steps NA = ime({"ㄴ", "나"});
/// 안녕, and Left while 녕 composes.
const Steps BACK_INTO_ANNYEONG = ANNYEONG + handsOn(SDLK_LEFT, "녕");

class InputMethodTest : public InputMapperTest, public testing::WithParamInterface<Typing>
{
protected:
    void play(const Step& step)
    {
        switch (step.kind) {
        case Step::Compose:
            input.feed({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(step.text.c_str())}});
            break;
        case Step::Commit: {
            SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
            step.text.copy(event.text.text, sizeof(event.text.text) - 1);
            input.feed(event);
            break;
        }
        case Step::Key:
            input.feed(key(step.code));
            break;
        case Step::Tap: {
            const auto [x, y] = PLACES.at(step.text);
            fingersAfter(button(SDL_MOUSEBUTTONDOWN, x, y));
            fingersAfter(button(SDL_MOUSEBUTTONUP, x, y));
            break;
        }
        case Step::FocusLost:
            input.focusLost();
            break;
        }
    }

    inline static const std::map<std::string, std::pair<int, int>> PLACES{
        {"title", {10, 10}}, {"balloon", {10, 110}}, {"outside", {1000, 700}}};

    const std::shared_ptr<TextInput> title =
        engine.overlay().addAt<TextInput>({0, 0}, engine.textFocus(), 300, 40, TextInputStyle{.maxChars = 12});
    const std::shared_ptr<TextInput> balloon = engine.overlay().addAt<TextInput>(
        {0, 100}, engine.textFocus(), 300, 120, TextInputStyle{.format = {.hAlign = HAlign::Left, .wrap = true}});
};

TEST_P(InputMethodTest, EachSyllableArrivesOnceInTheFieldWhereItWasTyped)
{
    for (const Step& step : GetParam().steps)
        play(step);
    EXPECT_EQ(title->text(), GetParam().title);
    EXPECT_EQ(balloon->text(), GetParam().balloon);
}

INSTANTIATE_TEST_SUITE_P(
    , InputMethodTest,
    testing::Values(
        // ibus-hangul's sequences for 안녕, 한글, 달별 and 그림, as SDL delivered them
        Typing{"EnterInABalloonWhileASyllableComposes",
               tap("balloon") + ime({"ㅇ", "아", "안", "", "=안", "ㄴ", "녀", "녕"}) + ENTER + lateCommit("녕") +
                   ime({"ㅎ", "하", "한", "", "=한", "ㄱ", "그", "글"}) + tap("outside"),
               "", "안녕\n한글"},
        Typing{"ATapOutsideAndTheSameFieldAgain",
               tap("title") + ime({"ㄷ", "다", "달", "닯", "", "=달", "벼", "별"}) + tap("outside") + tap("title") +
                   lateCommit("별"),
               "달별", ""},
        Typing{"ATapOnAnotherField",
               tap("balloon") + ime({"ㄱ", "그", "글"}) + tap("title") + lateCommit("글") +
                   ime({"ㄱ", "그", "글", "", "=그", "리", "림"}) + tap("outside"),
               "그림", "글"},
        Typing{"TheWindowLosingTheFocus",
               tap("title") + ime({"ㅂ", "벼", "별"}) + FOCUS_LOST_AND_BACK + ime({"ㄷ", "다", "달"}) + tap("outside"),
               "별달", ""},
        Typing{"EnterEndingAOneLineEditWithTheCommitHeldForTheNextField",
               tap("title") + ime({"ㅂ", "벼", "별"}) + ENTER + tap("balloon") + lateCommit("별"), "별", ""},
        Typing{"AThirteenthSyllableInAFullField",
               tap("title") + ime({"=가나다라마바", "=사아자차카타", "ㅍ", "파"}) + ENTER + tap("balloon") +
                   lateCommit("파"),
               "가나다라마바사아자차카타", ""},
        Typing{"TheSameSyllableAgainAfterAnInputMethodThatForgets",
               tap("title") + ime({"ㅂ", "벼", "별"}) + tap("outside") + tap("title") +
                   ime({"", "ㅂ", "벼", "별", "", "=별"}),
               "별별", ""},
        // ibus-hangul's, for the keys that it hands on while a syllable composes
        inTitle("LeftWhileASyllableComposes", BACK_INTO_ANNYEONG + GA, "안가녕"),
        inBalloon("LeftWhileASyllableComposes", BACK_INTO_ANNYEONG + GA, "안가녕"),
        inTitle("HomeWhileASyllableComposes", ANNYEONG + handsOn(SDLK_HOME, "녕") + GA, "가안녕"),
        inBalloon("HomeWhileASyllableComposes", ANNYEONG + handsOn(SDLK_HOME, "녕") + GA, "가안녕"),
        inTitle("DeleteWhileASyllableComposes", BACK_INTO_ANNYEONG + GA + handsOn(SDLK_DELETE, "가"), "안가"),
        inBalloon("DeleteWhileASyllableComposes", BACK_INTO_ANNYEONG + GA + handsOn(SDLK_DELETE, "가"), "안가"),
        inTitle("EndWhileASyllableComposes", BACK_INTO_ANNYEONG + GA + handsOn(SDLK_END, "가") + NA, "안가녕나"),
        inBalloon("EndWhileASyllableComposes", BACK_INTO_ANNYEONG + GA + handsOn(SDLK_END, "가") + NA, "안가녕나"),
        inBalloon("RightWhileASyllableComposesInTheMiddle",
                  ANNYEONG + handsOn(SDLK_HOME, "녕") + GA + handsOn(SDLK_RIGHT, "가") + NA, "가안나녕"),
        inTitle("RightWhileASyllableComposesAtTheEnd", ANNYEONG + handsOn(SDLK_RIGHT, "녕") + GA, "안녕가"),
        // The field does nothing on Up and Down, so the commit that follows them is no copy.
        inBalloon("UpAndDownWhileASyllableComposes",
                  ANNYEONG + handsOn(SDLK_RETURN, "녕") + HANGEUL + handsOn(SDLK_UP, "글") + GA +
                      handsOn(SDLK_DOWN, "가") + NA,
                  "안녕\n한글가나"),
        // Backspace takes back a letter of the syllable, and reaches the field once nothing composes.
        inTitle("BackspaceWhileASyllableComposes",
                ANNYEONG + ime({"녀", "ㄴ", ""}) + press(SDLK_BACKSPACE) + ime({""}) + GA, "가"),
        // The twelfth syllable is kept before Home acts, and a thirteenth, which does not fit, is kept nowhere.
        inTitle("HomeAndDeleteWhileASyllableComposesInAFullField",
                ime({"=가나다라마바", "=사아자차카", "ㅌ", "타"}) + handsOn(SDLK_HOME, "타") + ime({"ㅍ", "파"}) +
                    handsOn(SDLK_DELETE, "파"),
                "나다라마바사아자차카타"),
        // Latin letters, which no input method composes
        inTitle("LatinTypingAndKeys",
                ime({"=a", "=b"}) + press(SDLK_LEFT) + ime({"=c"}) + press(SDLK_END) + ime({"=d"}) + press(SDLK_HOME) +
                    press(SDLK_DELETE),
                "cbd"),
        // ibus-anthy's, for にほんご
        Typing{"JapaneseConvertedAndCommittedWhole",
               tap("balloon") +
                   ime({"n", "に", "にh", "にほ", "にほn", "にほんg", "にほんご", "日本語", "=日本語", ""}),
               "", "日本語"},
        Typing{"JapaneseForgottenByTheInputMethodWhenTheEditEnds",
               tap("title") + ime({"n", "に", "にほ", "にほんご"}) + tap("outside") + tap("balloon") +
                   ime({"", "n", "に", "=に"}),
               "にほんご", "に"},
        // Anthy moves its own caret on Left while it composes, and hands the key on once it has committed.
        inBalloon("JapaneseArrowsWhileComposingAndAfter",
                  ime({"n", "に", "にh", "にほ", "にほn", "にほんg", "にほんご", "にほんご", "にほんkご", "にほんかご",
                       "=にほんかご", ""}) +
                      press(SDLK_LEFT) + ime({"n", "に", "=に", ""}),
                  "にほんかにご"),
        Typing{"ALongCommitInPieces", tap("balloon") + ime({LONGEST}) + LONGEST_IN_PIECES, "", LONGEST},
        Typing{"ALongCompositionCommittedAgainInPieces",
               tap("balloon") + ime({LONGEST}) + tap("outside") + tap("title") + LONGEST_IN_PIECES, "", LONGEST}),
    [](const testing::TestParamInfo<Typing>& info) { return info.param.name; });

} // namespace
} // namespace ivel::desktop
