/*
 * Checks text from layout to typing: where lines break, that ink stays within its field, how
 * glyphs are rasterised, and how an input edits its text. The typing tests drive the engine's text
 * focus as a keyboard and input method would, with finished text, unfinished compositions and edit
 * keys, and the focused input receives them. What they compare is the text that the input reports.
 */
#include "engine/text/TextInput.h"
#include "engine/text/Utf8.h"
#include "support/BareEngine.h"

#include <gtest/gtest.h>

namespace ivel::test {
namespace {

struct TextTest : testing::Test, BareEngine
{
    TextFocus& typing = engine.textFocus();
};

TEST_F(TextTest, WrapsEachLanguageWhereItsReadersExpect)
{
    // The box is four and a half full-width characters wide.
    const std::pair<std::u32string, std::vector<std::size_t>> cases[] = {
        {U"dress your doll", {0, 6, 11}}, {U"예쁜 드레스를 입어요", {0, 3, 8}}, {U"かわいいドレス", {0, 4}},
        {U"きれいね。はい", {0, 3}},      {U"가나다라마바사", {0, 4}},          {U"a\n\nb", {0, 2, 3}},
    };
    for (const auto& [text, expected] : cases) {
        // Korean with spaces breaks between words, without them after the fourth character. In the
        // fourth text "。" may not start a line, so "ね" moves down with it and the break comes at
        // 3.
        const TextLayout layout(text, {.size = 10}, {text.front() == U'd' ? 38.f : 45.f, 100});
        std::vector<std::size_t> starts;
        for (const auto& line : layout.lines())
            starts.push_back(line.character);
        EXPECT_EQ(starts, expected) << encodeUtf8(text);
    }
}

TEST_F(TextTest, AnyTextStaysInsideItsField)
{
    for (const bool wrap : {false, true}) {
        stage.removeChildren();
        stage.addAt<TextField>({100, 100}, 120, 30, std::string(5000, 'W') + "\xFF\n한",
                               TextFormat{.size = 18, .wrap = wrap});
        const Bitmap shot = engine.screenshot();
        const auto ink = [](const Bitmap& bitmap) {
            return std::ranges::count_if(bitmap.pixels(), [](Pixel pixel) { return pixel.r < 200; });
        };
        // Without enough ink in the picture the comparison below would hold for an empty field.
        EXPECT_GT(ink(shot), 100);
        EXPECT_EQ(ink(shot.cropped({100, 100, 120, 30})), ink(shot));
    }
}

TEST_F(TextTest, IsRasterisedForTheWindowAndShowsNoMissingGlyph)
{
    const auto field = stage.add<TextField>(100, 30, "I가あ", TextFormat{.size = 20});
    const auto pixelsHigh = [this] { return engine.record().front().bounds.height; };
    const Bitmap plain = engine.screenshot();
    const std::size_t smallBytes = engine.renderer().context().textureBytes;
    field->setText("I가\U0010FFFDあ");
    // A character without a glyph leaves no mark and takes no room.
    EXPECT_EQ(engine.screenshot(), plain);

    const float small = pixelsHigh();
    engine.resize({1600, 960});
    engine.screenshot();
    EXPECT_NEAR(pixelsHigh(), 2 * small, 2);
    // Twice the size in both directions makes about four times the bytes; three leaves room for
    // rounding.
    EXPECT_GT(engine.renderer().context().textureBytes, 3 * smallBytes);
}

TEST_F(TextTest, AnInputCountsCharactersAndKeepsAnUnfinishedSyllable)
{
    const auto input = engine.stageOverlay().add<TextInput>(typing, 190, 30, TextInputStyle{.maxChars = 4});
    std::vector<std::string> ended;
    input->onFocusOut(scope, [&] { ended.push_back(input->text()); });

    tap({10, 10});
    EXPECT_TRUE(keyboard.up);
    // Only the first four of the six characters fit. Left and Backspace then remove the third, and
    // the composed syllable takes its place.
    typing.type("패션이벨이다");
    typing.press(EditKey::Left);
    typing.press(EditKey::Backspace);
    typing.compose("ㅇ");
    typing.compose("아");
    // A tap outside ends the focus, and the syllable still being composed becomes part of the
    // text.
    tap({500, 300});
    EXPECT_FALSE(keyboard.up);

    input->focus();
    typing.press(EditKey::Home);
    typing.press(EditKey::Delete);
    typing.press(EditKey::Enter);
    // Enter has ended the focus, so this letter reaches no input and is missing from the last text
    // below.
    typing.type("x");

    input->focus();
    input->removeFromParent();
    engine.tick();
    EXPECT_FALSE(keyboard.up);
    EXPECT_EQ(ended, (std::vector<std::string>{"패션아벨", "션아벨", "션아벨"}));
}

TEST_F(TextTest, AKeyWhileASyllableComposesKeepsItWhereItWasTyped)
{
    const auto input = engine.stageOverlay().add<TextInput>(typing, 190, 30, TextInputStyle{});
    input->focus();
    typing.type("안");
    typing.compose("녕");
    typing.press(EditKey::Left);
    typing.compose("가");
    typing.press(EditKey::Backspace);
    EXPECT_EQ(input->text(), "안녕");
    typing.compose("");
    // Left had finished "녕" and put the caret before it, so this takes "안". Delete later finishes
    // "가" in the same place and takes "녕".
    typing.press(EditKey::Backspace);
    typing.compose("가");
    typing.press(EditKey::Delete);
    EXPECT_EQ(input->text(), "가");
    // Backspace leaves two characters that compose to the input method, to take one back: they stay until it does.
    typing.compose("にほ");
    typing.press(EditKey::Backspace);
    EXPECT_EQ(input->text(), "가");
    input->blur();
    // Composing characters are not in the text until they are finished, which losing the focus
    // does.
    EXPECT_EQ(input->text(), "가にほ");
}

TEST(Utf8, KeepsCharactersOfEveryLengthAndDropsWhatIsNone)
{
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé한\U0001F600")), "aé한\U0001F600");
    // Dropped are a stray continuation byte, an overlong form, a surrogate, and characters cut
    // short by "z" and by the end. The "z" itself must survive.
    EXPECT_EQ(decodeUtf8("a\x80\xC0\xAF\xED\xA0\x80\xE3\x81z\xF0"), U"az");
}

} // namespace
} // namespace ivel::test
