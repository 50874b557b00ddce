/*
 * Plays the cartoon maker through its buttons, slots, gestures and keyboard, and compares the
 * screen with the file that keeps the title and the panels. The maker writes the file as the
 * player works, so a test can read it right after a step. Things decided on entering, such as the
 * number of panels or the star marks, need comeBack to take effect. Random choices are scripted in
 * the order in which the maker draws them. The data of a panel and the word filter are also tested
 * on their own.
 */
#include "AtCartoon.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/text/TextInput.h"
#include "engine/text/Utf8.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/StarMgr.h"
#include "game/objects/StarMark.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "game/util/WordFilter.h"

#include <limits>

namespace ivel::test {
namespace {

class CartoonMaker : public AtCartoon
{
protected:
    void pickSlot(int panel) { phone.tapAt(phone.boundsOf("lowThumbBg", panel).centre()); }
    // The distance of the bar from the first slot: 0 at panel 0, and with four panels 100.5 more
    // for each further one.
    float barX() { return phone.boundsOf("dragBarCover").centre().x - phone.boundsOf("lowThumbBg").centre().x; }
    // The pointer is used unchecked, so a character must be on the screen.
    CharAni& actor() { return *phone.find<CharAni>(); }
    std::vector<Bitmap> capture() { return phone.find<InCartoon>()->capturePanels(); }

    /// The scene of each panel in the file; -1 for an empty one.
    static std::vector<int> savedScenes()
    {
        std::vector<int> scenes;
        // The file holds no count that could be asked for here, so the panels are read as data0,
        // data1 and so on until a key is missing.
        for (int i = 0; CARTOON_FILE.read()["data" + std::to_string(i)].exists(); ++i)
            scenes.push_back(savedPanel(i).active ? savedPanel(i).scene : -1);
        return scenes;
    }

    // Leaves the maker, runs the given step and enters again. Whatever the step changes is thus in
    // place before the maker loads its file.
    void comeBack(const std::function<void()>& meanwhile)
    {
        phone.tap("backBtn");
        phone.settle();
        meanwhile();
        phone.tap("cartoonBtn");
        phone.settle();
        phone.wait(2s);
    }
};

TEST_F(CartoonMaker, ScenesFillTheCurrentPanelOrElseTheFirstEmptyOne)
{
    EXPECT_FALSE(phone.shows("caViewBg"));
    EXPECT_TRUE(phone.shows("caRemBtn0001"));
    EXPECT_TRUE(phone.showsText("Please enter a title."));
    phone.screenshot("cartoon-empty");

    pickSlot(2);
    pickScene(phone, 4);
    EXPECT_TRUE(phone.shows("caViewBg0004") && phone.shows("caBox30000") && phone.shows("caRemBtn0000"));
    // The panel has its origin at (341, 59), the middle of its upper edge. The rest is the place
    // where scene 4 puts its character.
    EXPECT_EQ(actor().localToGlobal({}), (Point{341 + 70, 59 + 190}));
    // The current panel 2 is taken, so the scene goes to panel 0, the first empty one, and the bar
    // moves there.
    pickScene(phone, 1);
    phone.wait(0.4s);
    EXPECT_EQ(savedScenes(), (std::vector{1, -1, 4, -1}));
    EXPECT_NEAR(barX(), 0, 0.1);

    phone.drag({746, 200}, {746, 190}, 0.2s, 0.3s);
    EXPECT_EQ(savedScenes(), (std::vector{1, -1, 4, -1})) << "a drag only scrolls";

    // Scenes 0 and 2 fill the panels 1 and 3. Scene 3 finds no empty panel and changes nothing.
    for (const int scene : {0, 2, 3})
        pickScene(phone, scene);
    EXPECT_EQ(savedScenes(), (std::vector{1, 0, 4, 2}));
    EXPECT_TRUE(phone.shows("caThumb0015") && phone.shows("caViewBg0002"));
}

TEST_F(CartoonMaker, TheBarGoesToTheSlotUnderItsCentre)
{
    pickScene(phone, 0);
    // Each distance counts from where the case before left the bar. 55 is past half the way to the
    // next slot, 50.25, and still falls back to 0. 480 from panel 1 runs beyond the row and ends
    // at the last slot. From there, at 301.5, -160 leads to 141.5 and so to panel 1.
    for (const auto& [distance, panel] : {std::pair{55.f, 0}, {62.f, 1}, {480.f, 3}, {-160.f, 1}}) {
        const Point grip = phone.boundsOf("dragBarCover").centre();
        phone.drag(grip, grip + Point{distance, 0});
        phone.wait(0.4s);
        EXPECT_NEAR(barX(), 100.5 * panel, 0.1) << distance;
        EXPECT_EQ(phone.shows("caViewBg"), panel == 0);
    }
}

TEST_F(CartoonMaker, RemovingKeepsTheWordsAndResettingKeepsOnlyTheTitle)
{
    // Without a scene in the panel neither button has anything to work on, so no question and no
    // keyboard may appear.
    phone.tap("caRemBtn");
    phone.tap("caTextBtn");
    EXPECT_EQ(PopMsg::getInstance().key(), "");
    EXPECT_FALSE(phone.keyboardUp());

    giveTitle(phone, "Picnic");
    pickScene(phone, 0);
    pickScene(phone, 1);
    say(phone, "Cake!");
    phone.tap("caRemBtn");
    confirm("cadata_rem_one");
    EXPECT_EQ(savedScenes(), (std::vector{0, -1, -1, -1}));
    EXPECT_FALSE(phone.shows("caViewBg"));
    // The emptied panel 1 is still the current one, so the new scene goes there and finds the
    // words that were kept.
    pickScene(phone, 3);
    EXPECT_TRUE(phone.showsText("Cake!"));

    phone.tap("caResetBtn");
    confirm("cadata_rem_all");
    EXPECT_EQ(savedScenes(), (std::vector{-1, -1, -1, -1}));
    EXPECT_EQ(savedPanel(1).boxStr, "");
    EXPECT_NEAR(barX(), 0, 0.1);
    EXPECT_TRUE(phone.showsText("Title: Picnic"));

    phone.tap("caSartBtn");
    EXPECT_EQ(PopMsg::getInstance().key(), "cadata_more");
}

TEST_F(CartoonMaker, RandomDrawsACharacterAndASceneForEachPanel)
{
    pickScene(phone, 0);
    say(phone, "Stay");
    // Two draws for each panel, first the character out of 3 and then the scene out of 12. For
    // panel 0, 0.5 gives character 1 and 0.99 gives scene 11; for panel 2, 0.9 gives character 2
    // and 0 gives scene 0.
    phone.chance().script({0.5, 0.99, 0, 0.5, 0.9, 0, 0.4, 0.25});
    phone.tap("randomBtn");

    EXPECT_EQ(savedScenes(), (std::vector{11, 6, 0, 3}));
    EXPECT_EQ(savedPanel(2).charIdx, 2);
    EXPECT_EQ(actor().idx(), 1);
    EXPECT_TRUE(phone.showsText("Stay"));
}

TEST_F(CartoonMaker, EditButtonsChangeThePanel)
{
    AniMgr::getInstance().getCharSp()->getIdxChar(1)->setActive(false);
    // Gives panel 0 character 0 and scene 11, the last one. The background button then has to go
    // round to 0, and the character button has to pass over the inactive character 1.
    phone.chance().script({0, 0.99});
    phone.tap("randomBtn");

    phone.tap("caBgBtn");
    EXPECT_TRUE(phone.shows("caViewBg0000"));
    phone.tap("caCharBtn");
    EXPECT_EQ(actor().idx(), 2);
    EXPECT_EQ(phone.findAll<CharAni>().size(), 1u);

    phone.tap("caRotateBtn");
    // The whole panel is mirrored about x = 341, so the character moves from 90 right of the
    // middle to 90 left of it. The balloon changes sides too, and the tap below looks for it on
    // the right.
    EXPECT_EQ(actor().localToGlobal({}).x, 341 - 90);
    EXPECT_GT(phone.find<TalkBoxObj>()->children().back()->globalMatrix().a, 0) << "the text is not mirrored";
    phone.tapAt({341 + 110, 59 + 78});
    EXPECT_EQ(phone.find<TextInput>()->position(), (Point{341 + 110, 59 + 78}));

    const CartoonData saved = savedPanel(0);
    EXPECT_EQ(std::tuple(saved.bg, saved.charIdx, saved.flip), std::tuple(0, 2, true));
}

TEST_F(CartoonMaker, FingersArrangeTheCharacterAndARestartBringsAllBack)
{
    pickScene(phone, 0);
    phone.drag({411, 230}, {381, 240});
    // The fingers go from (0, 30) to (-30, 30) off their centre. Their distance grows by the root
    // of 2, on top of the scene's own scale of 1.05, and their line turns by 45 degrees.
    phone.pinch({381, 220}, {0, 30}, {-30, 30});
    EXPECT_NEAR(actor().scaleX(), 1.05 * std::sqrt(2), 0.01);
    EXPECT_NEAR(actor().rotation(), std::atan(1), 0.01);
    // A point away from the character's origin, which returns to the same place only if position,
    // scale and rotation have all been restored.
    const Point chin = actor().localToGlobal({0, -64});
    say(phone, "두 줄\nです");
    giveTitle(phone, "제목");

    goToCartoon(phone);
    EXPECT_EQ(actor().localToGlobal({0, -64}), chin);
    EXPECT_TRUE(phone.showsText("두 줄\nです") && phone.showsText("Title: 제목"));

    phone.tap("backBtn");
    phone.settle();
    // The same characters appear on the next screen, so leaving the maker must set them upright
    // again.
    EXPECT_EQ(actor().rotation(), 0);
}

TEST_F(CartoonMaker, TypingCountsCharactersAndTheBalloonFiltersWords)
{
    // This syllable takes three bytes in UTF-8. A limit counted in bytes would cut the title after
    // 10 of them instead of 30.
    const auto times = [](int count) { return encodeUtf8(std::u32string(count, U'가')); };
    pickScene(phone, 0);
    giveTitle(phone, times(40));
    say(phone, times(70));
    EXPECT_EQ(CARTOON_FILE.read()["title"].asString(), times(30));
    EXPECT_EQ(savedPanel(0).boxStr, times(60));
    phone.screenshot("cartoon-longest-texts");

    phone.tap("caTextBtn");
    phone.retype("Essex ");
    // The syllable is still being composed when another slot is tapped. It must be finished into
    // panel 0 and must not end up in panel 1.
    phone.engine().textFocus().compose("한");
    phone.screenshot("cartoon-typing");
    pickSlot(1);
    EXPECT_FALSE(phone.keyboardUp());
    EXPECT_EQ(savedPanel(0).boxStr, "Essex 한");
    EXPECT_EQ(savedPanel(1).boxStr, "");
    pickSlot(0);
    // The file keeps the words as typed. The filter works on what is shown, where "Essex" loses
    // its last three letters.
    EXPECT_TRUE(phone.showsText("Es 한"));
}

TEST_F(CartoonMaker, CapturesHoldNoStarInputOrHint)
{
    pickSlot(3);
    pickScene(phone, 2);
    // A blank counts as text and keeps the hint away, which gives a clean picture to compare with.
    // Only the one filled panel is captured.
    say(phone, " ");
    const std::vector<Bitmap> clean = capture();
    ASSERT_EQ(clean.size(), 1u);
    EXPECT_EQ(clean[0].size(), (PixelSize{430, 288}));

    // Deletes the blank, so the hint appears. With a star and the open input added, the capture
    // must be the same as before, and all of them must still be there afterwards.
    say(phone, "\b");
    StarMgr::getInstance().makeStar(340, 200, 10);
    phone.tap("caTextBtn");
    EXPECT_TRUE(capture() == clean);
    EXPECT_TRUE(phone.showsText("Please enter the words.") && phone.shows("starBg"));
}

TEST_F(CartoonMaker, InEverySceneTheHeadIsInsideThePanelAndClearOfTheWords)
{
    for (int scene = 0; scene < 12; ++scene) {
        // Draws character 0 and then the wanted scene. The added 0.5 aims at the middle of the
        // scene's share, so rounding cannot lead to a neighbour.
        phone.chance().script({0, (scene + 0.5) / 12});
        phone.tap("randomBtn");
        // Exactly 60 characters, the most a balloon takes.
        say(phone, "Sixty letters will fill a balloon right into all its corners");
        phone.screenshot("cartoon-scene-" + std::to_string(scene));

        Armature& doll = actor().getArmature();
        EXPECT_GE(doll.globalBounds().y, 59) << scene;
        const Rect words = phone.find<TalkBoxObj>()->children().back()->globalBounds();
        // Tests the two ends of the text at half its height. The point is converted first because
        // hitTest takes it in the coordinates of the doll's parent.
        for (const float side : {words.x, words.right()})
            EXPECT_EQ(doll.hitTest(doll.parent()->globalToLocal({side, words.centre().y})), nullptr) << scene;
    }
}

TEST_F(CartoonMaker, AMarkedScenePaysOnce)
{
    EXPECT_EQ(phone.find<StarMark>(), nullptr);
    phone.chance().fix(0.04);
    // The marks are drawn by chance on entering, so the maker has to be entered again after the
    // chance has been set.
    comeBack([] {});
    const auto marks = phone.findAll<StarMark>().size();
    const int before = BoardMgr::getInstance().getExp();
    pickScene(phone, 1);
    pickScene(phone, 1);
    phone.wait(10s);
    // The scene was picked twice, yet only one mark has gone and only one payment of 2 points has
    // arrived.
    EXPECT_EQ(phone.findAll<StarMark>().size(), marks - 1);
    EXPECT_EQ(BoardMgr::getInstance().getExp(), before + 2);
}

TEST_F(CartoonMaker, TheFileOutlastsDamageAndOtherPanelCounts)
{
    phone.tap("randomBtn");
    comeBack([] { BoardMgr::getInstance().setMaxCartoonNum(5); });
    EXPECT_NEAR(phone.boundsOf("lowThumbBg", 4).x, 123 + 4 * 87.2, 0.01);
    phone.screenshot("cartoon-five-panels");
    comeBack([] { BoardMgr::getInstance().setMaxCartoonNum(1); });
    // With a limit of 1 the file still holds the five panels from before: entering alone does not
    // shorten it. The next change writes it with one panel.
    EXPECT_EQ(savedScenes(), (std::vector{11, 11, 11, 11, -1}));
    phone.tap("caBgBtn");
    EXPECT_EQ(savedScenes(), std::vector{11});

    // Cuts the file in half, so it can no longer be read as a whole. The maker must then start
    // with an empty panel.
    comeBack([this] {
        platform::Bytes file = *phone.storage().read(CARTOON_FILE.name);
        file.resize(file.size() / 2);
        phone.storage().write(CARTOON_FILE.name, file);
    });
    EXPECT_FALSE(phone.shows("caViewBg"));
}

TEST(CartoonData, ValuesBeyondTheirLimitsTakeTheirDefaults)
{
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    const auto point = [](double x, double y) { return amf::Value::object({{"x", x}, {"y", y}}); };
    CartoonData panel;
    // Moves the panel away from its defaults first. A value that setData merely passed over would
    // then remain and spoil the comparison.
    panel.setScene(7);
    // Several values lie just past their limits: 12 scenes end at 11, three characters at 2, half
    // the panel's width is 215 and the words end at 60 characters. They are not pulled back to the
    // limit but replaced by the default, as are infinite values and values of the wrong type.
    panel.setData(amf::Value::object({{"scene", 12},
                                      {"bg", -1},
                                      {"charIdx", 3},
                                      {"charPos", point(1e300, std::nan(""))},
                                      {"charScaleX", 0.0},
                                      {"charScaleY", 2.5},
                                      {"charPivotX", INFINITE},
                                      {"charPivotY", "left"},
                                      {"charRotate", 1e300},
                                      {"boxPos", point(216, -1)},
                                      {"boxStr", std::string(61, 'a')},
                                      {"active", true}}));
    EXPECT_EQ(panel, CartoonData{.active = true});
}

TEST(WordFilter, CutsEveryOccurrenceInTheOrderOfItsList)
{
    // A word is cut until it no longer occurs, so "sesexx" goes in two steps. Then the next word
    // of the list follows, and earlier ones are not looked for again. A cut can therefore leave an
    // earlier word standing, as "fusexck" shows, but not a later one. Case matters.
    constexpr std::pair<const char*, const char*> CASES[] = {
        {"안녕, hello", "안녕, hello"},
        {"sex and sex", " and "},
        {"SEX", "SEX"},
        {"sesexx", ""},
        {"sefuckx", ""},
        {"fusexck", "fuck"},
        {"이 병.신 같은", "이  같은"},
    };
    for (const auto& [typed, shown] : CASES)
        EXPECT_EQ(filterWords(typed), shown) << typed;
}

} // namespace
} // namespace ivel::test
