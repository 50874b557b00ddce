/*
 * Tests the services beneath the screens: sound, textures, particles, picture loading, native
 * calls and small text helpers. The fixture launches a phone and stays at the splash, so that
 * sounds, texture memory and requests come from the test alone. Pictures are served by scripted
 * web answers, and waiting on the phone's clock lets them arrive, which makes the order of
 * competing loads predictable.
 */
#include "engine/Engine.h"
#include "engine/picture/Codecs.h"
#include "game/Assets.h"
#include "game/extensions/ContactMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Effect.h"
#include "game/util/EncDec.h"
#include "game/util/ImageLoader.h"
#include "game/util/LoadImage.h"
#include "game/util/OruUtil.h"
#include "support/Pixels.h"
#include "support/TestPhone.h"

#include <gmock/gmock.h>

namespace ivel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A run that is still at its splash, where nothing else plays or loads.
struct Services : testing::Test
{
    Services() { phone.launch(); }

    // Answers requests matching the name with a plain 8 by 8 JPEG at quality 100, optionally late.
    void serve(const std::string& name, Rgb color, std::chrono::milliseconds delay = {})
    {
        const auto jpeg = encodeJpeg(Bitmap(8, 8, Pixel::of(color)), 100);
        phone.http().script({.match = name, .reply = std::string(platform::asText(jpeg)), .delay = delay});
    }

    TestPhone phone;
};

TEST_F(Services, TheSoundSwitchSilencesEverythingAndRestartsTheRememberedTracks)
{
    SoundMgr& sound = SoundMgr::getInstance();
    sound.continueSound();
    sound.playMusic(0);
    sound.playMusic(3);
    sound.playSound(SOUND_CLAP2, SoundMgr::ENDLESS);
    sound.musicVolume(0.3f);
    EXPECT_FLOAT_EQ(phone.audio().last("music3")->volume, 0.3f);

    sound.pauseSound();
    sound.continueSound();
    // Pausing drops the endless clap for good; only the two music tracks come back, each with its
    // own volume.
    EXPECT_THAT(phone.audio().looping(), ElementsAre("music0", "music3"));
    EXPECT_FLOAT_EQ(phone.audio().last("music0")->volume, 1);
    EXPECT_FLOAT_EQ(phone.audio().last("music3")->volume, 0.3f);

    // Volume 0 is the switch. While it is off, new sounds are not played and continueSound()
    // starts nothing, but the tracks stay remembered.
    sound.setVolume(0);
    sound.playSound(SOUND_CLICK);
    sound.pauseSound();
    sound.continueSound();
    EXPECT_THAT(phone.audio().looping(), IsEmpty());
    EXPECT_EQ(phone.audio().count("SOUND_CLICK"), 0);

    sound.setVolume(1);
    EXPECT_THAT(phone.audio().looping(), ElementsAre("music0", "music3"));
    // Switching on again restarts the tracks at full volume, so the 0.3 set earlier is lost.
    EXPECT_FLOAT_EQ(phone.audio().last("music3")->volume, 1);

    // Unlike pausing, this forgets the tracks, so continuing has nothing to restart.
    sound.stopAll();
    sound.pauseSound();
    sound.continueSound();
    EXPECT_THAT(phone.audio().looping(), IsEmpty());
}

TEST_F(Services, AReleasedAtlasGivesBackItsMemoryAndCanBeBuiltAgain)
{
    Sprite& stage = phone.engine().stage();
    // Puts the texture on the stage and takes a screenshot, which has it drawn, then removes the
    // image and returns the memory in use by textures.
    const auto bytesShowing = [&](const Texture& texture) {
        const auto image = stage.add<Image>(texture);
        phone.screenshot();
        image->removeFromParent();
        return phone.engine().renderer().context().textureBytes;
    };
    const std::size_t bare = bytesShowing({});
    const std::size_t loaded = bytesShowing(Assets::getAtlas().getTexture("thumbAll", 1));
    EXPECT_GT(loaded, bare);
    Assets::removeTextureAtlas("game");
    // Equal to the bare figure, so removing the atlas released all it had taken. The next
    // getAtlas() builds it anew.
    EXPECT_EQ(bytesShowing({}), bare);
    EXPECT_EQ(bytesShowing(Assets::getAtlas().getTexture("thumbAll", 1)), loaded);
}

TEST_F(Services, ParticlesExistOnlyUnderHardwareRendering)
{
    for (const auto& [driver, emits] : {std::pair{"Fast GPU", true}, {"SOFTWARE rasteriser", false}}) {
        // The driver's name decides, so it is set before the effect is created and started.
        phone.engine().renderer().context().driver = driver;
        Effect effect("ParticleConfigEff1", Assets::getPopup().getTexture("starPS0000"));
        effect.start();
        EXPECT_EQ(effect.isEmitting(), emits);
    }
}

TEST_F(Services, AnImageShowsOnlyItsLatestLoadAndKeepsItThroughAFailure)
{
    const auto image = std::make_shared<LoadImage>(Texture::fromBitmap(Bitmap(50, 40)));
    // The slow answer arrives after the quick one although it was requested first; it must not
    // replace the later load.
    serve("slow", WHITE, 100ms);
    serve("quick", BLACK);
    image->load("http://localhost/slow.png", {}, true);
    image->load("http://localhost/quick.thm", PixelRect{4, 0, 8, 8}, true);
    phone.wait(0.2s);
    const Texture shown = image->texture();
    // The crop starts at x 4 of a picture 8 wide. Its first four columns are therefore black
    // picture, and the rest lies beyond the edge and is white.
    EXPECT_EQ(image->getBitData().value().at(0, 0).rgb(), BLACK);
    EXPECT_EQ(image->getBitData().value().at(7, 0).rgb(), WHITE);
    EXPECT_EQ(image->width(), 50);

    phone.http().reply("damaged", "\xFF\xD8\xFF");
    image->load("http://localhost/damaged");
    phone.wait(0.1s);
    // The damaged answer cannot be decoded, and the picture shown before stays.
    EXPECT_EQ(image->texture(), shown);
}

TEST_F(Services, ALoadNeverTouchesAFreedImage)
{
    serve("first", BLACK);
    serve("second", BLACK);
    auto image = std::make_shared<LoadImage>(Texture());
    image->load("http://localhost/first");
    const ImageLoader loader("http://localhost/second", image);
    EXPECT_FALSE(loader.getBitData());
    // Frees the target while both loads are under way. The loader must still finish and keep its
    // bitmap without touching the image.
    image.reset();
    phone.wait(0.1s);
    EXPECT_TRUE(loader.getBitData());
}

TEST_F(Services, ALoadedPictureKeepsOnlyItsDownloadAndComesBackCroppedAfterALostContext)
{
    // Red above blue. The card's crop takes the right half and as much again beyond the edge, which is white.
    Bitmap picture(64, 48, Pixel::of(0x0000FF));
    picture.draw(Bitmap(64, 24, Pixel::of(0xFF0000)), 0, 0);
    const platform::Bytes jpeg = encodeJpeg(picture, 100);
    // Allows two answers, one for each load below, so restoring the pictures later cannot count on
    // a third.
    phone.http().script({.match = "photo", .reply = std::string(platform::asText(jpeg)), .times = 2});

    Sprite& stage = phone.engine().stage();
    const auto card = stage.add<LoadImage>(Texture::fromBitmap(Bitmap(64, 48)));
    card->load("http://localhost/photo.png", PixelRect{32, 0, 64, 48});
    const auto queen = stage.addAt<Image>({64, 0}, Texture::fromBitmap(Bitmap(64, 48)));
    const ImageLoader loader("http://localhost/photo.thm", queen);
    phone.wait(0.1s);
    // What stays in memory is the JPEG as downloaded, not the 64 by 48 decoded pixels.
    EXPECT_EQ(card->texture().keptBytes(), jpeg.size());
    EXPECT_EQ(queen->texture().keptBytes(), jpeg.size());
    ASSERT_TRUE(loader.getBitData());
    EXPECT_EQ(loader.getBitData()->size(), picture.size());

    const PixelRect shown{0, 0, 128, 48};
    const Bitmap before = phone.engine().captureStage(shown);
    // The card fills x 0 to 64: cropped picture up to 32, white after it. The queen begins at 64
    // and shows the whole picture. The heights 12 and 36 are the middles of the red and the blue
    // half.
    const std::pair<Point, Rgb> expected[] = {
        {{16, 12}, 0xFF0000}, {{16, 36}, 0x0000FF}, {{48, 12}, WHITE},
        {{48, 36}, WHITE},    {{80, 12}, 0xFF0000}, {{120, 36}, 0x0000FF},
    };
    for (const auto& [place, color] : expected) {
        const Pixel seen = before.at(static_cast<int>(place.x), static_cast<int>(place.y));
        const Pixel wanted = Pixel::of(color);
        EXPECT_LE(distance(seen, wanted), 6) << place.x << ", " << place.y;
    }

    phone.loseGlContext();
    // Compared exactly, unlike the colours above: decoding the same bytes again must give the same
    // pixels.
    EXPECT_EQ(phone.engine().captureStage(shown), before);
}

TEST_F(Services, AWronglyTypedNativeAnswerCountsAsNothing)
{
    // A string where a number is expected; getDp() must return 0 instead of failing.
    phone.native().answer("GetDp", std::string("360"));
    EXPECT_EQ(ContactMgr::getInstance().getDp(), 0);
    EXPECT_THROW(ContactMgr(), std::logic_error);
    EXPECT_THROW(SoundMgr(), std::logic_error);
}

TEST_F(Services, ShufflingSwapsDrawnPairsAndTextsAreClassified)
{
    std::vector list{1, 2, 3};
    phone.chance().script({0, 0.9, 0.5, 0.5, 0.4, 0.1});
    OruUtil::shuffle(list);
    // Each pair of draws, times 3 and rounded down, names two places to swap: 0 and 2 give 3, 2,
    // 1; 1 and 1 change nothing; 1 and 0 give 2, 3, 1.
    EXPECT_THAT(list, ElementsAre(2, 3, 1));
    // The first character that is not a Latin letter or digit settles these cases: Hangul gives 0,
    // another sign 2, and a text without either gives 1.
    for (const auto& [text, kind] : {std::pair{"a가-", 0}, {"", 1}, {"Az9", 1}, {"a-가", 2}})
        EXPECT_EQ(OruUtil::h_check(text), kind) << text;
}

TEST(Scrambler, ShiftsByTheKeyWhichAlsoAdvancesOverOtherCharacters)
{
    TestPhone phone({.settings = {.scramblerKey = "bc", .scramblerAlphabet = "abcd"}});
    phone.launch();
    // In "abcd" the key "bc" shifts by 1 and 2 in turn: a becomes b, and d wraps round to b. The
    // hyphen stays but uses up a shift of 1, so b moves by 2 to d, and the last d by 1 to a.
    EXPECT_EQ(EncDec::encrypt0("ad-bd"), "bb-da");
}

} // namespace
} // namespace ivel::test
