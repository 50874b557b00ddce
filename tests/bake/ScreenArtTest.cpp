/*
 * Bakes small SVG drawings into atlases and reads the texture and its XML description back. Each
 * test writes its drawings into a temporary art folder with draw() and then calls bake(), which
 * runs a new Bakery over that folder. The files and the named cache outlast a bake, so a second
 * one meets what the first left behind. The test of words goes without the bakery and rasterises
 * the frames directly.
 */
#include "bake/screens/ScreenArt.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/core/Raster.h"
#include "bake/screens/Frames.h"
#include "engine/picture/PackedPicture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace ivel::bake {
namespace {

using testing::HasSubstr;

/// Read as the engine reads it.
Bitmap unpacked(const Bytes& data)
{
    const PackedPicture picture = PackedPicture::parse(platform::asBytes(data)).value();
    Bitmap bitmap(picture.size.width, picture.size.height);
    // The picture arrives in bands, each copied in one run to the row where it begins. That relies
    // on a band being as wide as the bitmap, since a narrower one would leave its rows out of
    // step.
    picture.unpack([&](const auto& band, const auto* pixels) {
        std::transform(pixels, pixels + band.width * band.height, &bitmap.at(0, band.y), [](auto pixel) {
            return Pixel{pixel.r, pixel.g, pixel.b, pixel.a};
        });
    });
    return bitmap;
}

struct ScreenArtTest : testing::Test
{
    // Writes a drawing of 40 by 20 units, replacing an earlier one of the same name. The
    // attributes go into the root element.
    Path draw(const std::string& name, const std::string& attributes, const std::string& content)
    {
        const Path file = folder.path() / "art" / name;
        writeFile(file, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:ivel="urn:ivel" width="40" height="20" )" +
                            attributes + ">" + content + "</svg>");
        return file;
    }

    // The same cache name lets a bake reuse earlier results, and a new name makes it start from
    // nothing. Packing comes last because it needs the frames that bakeAtlases() gathers. The
    // assets are returned as a copy, since the bakery ends with the call.
    std::map<std::string, AssetTable::Asset> bake(const std::string& cache = "cache")
    {
        Bakery bakery(folder.path() / "art", folder.path() / cache);
        bakeAtlases(bakery);
        bakery.packAtlases();
        return bakery.assets().assets();
    }

    test::TempFolder folder;
};

TEST_F(ScreenArtTest, OneDrawingMakesItsFramesTrimmedInEveryAtlasThatAsksForThem)
{
    draw("atlases/popup/parts/dot.svg", "", R"(<style>.down .dot { fill: blue }</style>
        <rect id="dot" class="dot" x="10" y="5" width="10" height="10" fill="red"/>)");
    // Two frames numbered from 3, the second with the class "down" that turns the dot blue. The
    // rectangle for "ja" would fill the whole drawing, so a trimmed width below 40 also shows that
    // the Korean frames leave it out.
    draw("atlases/popup/okBtn.svg", R"(ivel:frames="ko ko+down" ivel:first="3" ivel:also="photo")",
         R"(<use href="parts/dot.svg#dot"/><rect ivel:only="ja" width="40" height="20"/>)");
    const auto assets = bake();
    const auto atlas = parseXml(assets.at("AtlasTexturePhotoXml1").bytes, {});
    const Bitmap texture = unpacked(assets.at("AtlasTexturePhoto1").bytes);
    for (const auto& [name, color] : {std::pair{"okBtn0003", Pixel{255, 0, 0, 255}}, {"okBtn0004", {0, 0, 255, 255}}}) {
        const auto region = atlas.first_child().find_child_by_attribute("name", name);
        const auto number = [&](const char* attribute) { return region.attribute(attribute).as_int(); };
        EXPECT_EQ(number("frameWidth"), 80);
        EXPECT_LT(number("width"), 40);
        // The dot's centre is (15, 10) in the drawing and (30, 20) in the frame, which is baked at
        // twice the size.
        EXPECT_EQ(texture.at(number("x") - number("frameX") + 30, number("y") - number("frameY") + 20), color);
    }
    // A drawing under parts is there to be referred to and makes no frame of its own.
    EXPECT_THAT(assets.at("AtlasTexturePopupXml1").bytes, testing::Not(HasSubstr("dot0000")));
}

TEST_F(ScreenArtTest, WordsFollowTheLanguageAndShrinkToFit)
{
    const auto frames = framesOf(Svg::load(draw("words.svg", R"(ivel:frames="ko en")", R"(<text x="20" y="15"
        text-anchor="middle" font-size="14" ivel:fit="30" ivel:ko="네">Absolutely, yes</text>)")));
    // The Korean frame shows one syllable in place of the sentence. The English one is shrunk to
    // 30 units, which are 60 pixels.
    EXPECT_LT(rasterise(frames.at(0)).inkBounds().width, 32);
    EXPECT_NEAR(rasterise(frames.at(1)).inkBounds().width, 60, 3);
}

TEST_F(ScreenArtTest, ASecondBakeGivesTheSameBytesAndFollowsAChangeInASharedPart)
{
    draw("atlases/game/parts/dot.svg", "", R"(<circle id="dot" r="9"/>)");
    draw("atlases/game/a.svg", "", R"(<use href="parts/dot.svg#dot"/>)");
    const Bytes first = bake().at("AtlasTextureGame1").bytes;
    // An empty cache forces everything to be made again, so equal bytes show that the bake itself
    // is repeatable.
    EXPECT_EQ(bake("another cache").at("AtlasTextureGame1").bytes, first);
    draw("atlases/game/parts/dot.svg", "", R"(<circle id="dot" r="12"/>)");
    // This bake uses the first cache again, and a.svg has not changed; only the part it refers to
    // has. A cache that looked at a.svg alone would return the old bytes.
    EXPECT_NE(bake().at("AtlasTextureGame1").bytes, first);
}

TEST_F(ScreenArtTest, ABrokenSourceStopsTheBakeWithItsNameAndTheReason)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "<g>", "bad.svg"},
        {"", R"(<use href="gone.svg#x"/>)", "bad.svg: refers to \"gone.svg\""},
        {R"(ivel:density="thick")", "", "bad.svg"},
        {R"(ivel:also="attic")", "", "bad.svg: there is no atlas \"attic\""},
    };
    // Each pass overwrites bad.svg, so one fault at a time is in the folder.
    for (const auto& [attributes, content, message] : cases) {
        draw("atlases/game/bad.svg", attributes, content);
        EXPECT_THAT([this] { bake(); }, testing::ThrowsMessage<BakeError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace ivel::bake
