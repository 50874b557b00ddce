/*
 * Draws small scenes and compares the pixels that come back with colours worked out by hand. Most
 * tests read a screenshot through the fixture; others read the window's framebuffer, capture a
 * part of the stage, or look at the renderer's draw calls and texture bytes. Drawn colours are
 * mostly compared with a small tolerance, whole bitmaps exactly. The last test covers only the
 * picture codecs and needs no engine.
 */
#include "engine/display/Image.h"
#include "engine/picture/Codecs.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureAtlas.h"
#include "support/BareEngine.h"
#include "support/Pixels.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace ivel::test {
namespace {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;

/// Red on the left, blue on the right.
Bitmap flag(int width = 40, int height = 20)
{
    Bitmap bitmap(width, height, Pixel::of(BLUE));
    bitmap.draw(Bitmap(width / 2, height, Pixel::of(RED)), 0, 0);
    return bitmap;
}

testing::AssertionResult near(Pixel pixel, Rgb expected)
{
    const Pixel wanted = Pixel::of(expected);
    // Blending and lossy pictures round, so a small distance passes; a failure reports the colour
    // found in hex.
    if (distance(pixel, wanted) <= 6)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << (std::ostringstream() << std::hex << pixel.rgb()).str();
}

struct RenderTest : testing::Test, BareEngine
{
    // Takes a new screenshot on each call, so it shows the stage as it is now.
    Pixel at(int x, int y) { return engine.screenshot().at(x, y); }
};

TEST_F(RenderTest, BlendsTintsAndFilters)
{
    // Worked on the backdrop 0x404040 and the image 0x804020. In red, half transparent is (80 +
    // 40) / 2 = 60, added is 80 + 40 = C0, and screened is C0 less the product 20 = A0, all in
    // hex. Unblended writes the halved image without mixing in the backdrop.
    const struct
    {
        const char* name;
        std::function<void(Image&)> set;
        Rgb expected;
    } cases[] = {
        {"half transparent", [](Image& image) { image.setAlpha(0.5f); }, 0x604030},
        {"tinted", [](Image& image) { image.setColor(0x80FF00); }, 0x404000},
        {"added", [](Image& image) { image.setBlendMode(BlendMode::Add); }, 0xC08060},
        {"screened", [](Image& image) { image.setBlendMode(BlendMode::Screen); }, 0xA07058},
        {"unblended", [](Image& image) { image.setBlendMode(BlendMode::None), image.setAlpha(0.5f); }, 0x402010},
        {"grey", [](Image& image) { image.setFilter(ColorMatrix::saturation(-1)); }, 0x4F4F4F},
        {"faded to white", [this](Image& image) { scope.tween(image, 0s, {.tint = WHITE}); }, WHITE},
    };
    for (const auto& [name, set, expected] : cases) {
        // An opaque backdrop hides what earlier cases left on the stage, which is not emptied
        // between them.
        stage.add<Quad>(10, 10, 0x404040);
        set(*stage.add<Image>(Texture::fromBitmap(Bitmap(10, 10, Pixel::of(0x804020)))));
        engine.tick();
        EXPECT_TRUE(near(at(5, 5), expected)) << name;
    }
}

TEST_F(RenderTest, TrimmedRegionsKeepTheirPlaceWhenMirroredAndClipped)
{
    const TextureAtlas atlas(Texture::fromBitmap(flag()), R"(<TextureAtlas density="2">
        <SubTexture name="dot0000" x="20" width="20" height="20" frameX="20" frameWidth="80" frameHeight="20"/>
        <SubTexture name="dotted0000" width="20" height="20" density="1"/></TextureAtlas>)");
    // A name matches only when digits alone follow it, so "dotted0000" is not among the pictures
    // of "dot".
    EXPECT_EQ(atlas.getTextures("dot").size(), 1U);
    // The region's own density of 1 wins over the atlas's 2, which would make it 10 wide.
    EXPECT_EQ(atlas.getTexture("dotted", 0).width(), 20);
    EXPECT_THROW(atlas.getTexture("dot", 1), MissingPicture);

    const auto holder = stage.addAt<Sprite>({40, 0});
    holder->add<Image>(atlas.getTexture("dot0000"));
    holder->setScaleX(-1);
    holder->setClipRect(Rect{0, 0, 40, 5});
    // At density 2 the blue region lies 10 to 20 from the left of a frame 40 wide. Mirrored about
    // x 40 it covers 20 to 30, so 15 falls in the empty part of the frame, and y 7 is below the
    // clip.
    EXPECT_TRUE(near(at(25, 2), BLUE));
    EXPECT_TRUE(near(at(15, 2), WHITE));
    EXPECT_TRUE(near(at(25, 7), WHITE));
}

TEST_F(RenderTest, BatchesAcrossOtherTexturesOnlyWhereTheOrderCannotBeSeen)
{
    const Texture texture = Texture::fromBitmap(flag());
    for (int i = 0; i < 5; ++i) {
        const Point place{0, 30.f * static_cast<float>(i)};
        stage.addAt<Image>(place, texture);
        stage.addAt<Quad>(place, 10, 10, GREEN);
    }
    EXPECT_TRUE(near(at(5, 125), GREEN));
    // This counts the screenshot just taken. No image touches the quad of an earlier row, so all
    // the images can go in one call and all the quads in a second.
    EXPECT_EQ(engine.renderer().drawCalls(), 2);
    stage.add<Image>(texture);
    // The new image overlaps the first quad and must cover it, so it cannot join the earlier
    // images.
    EXPECT_TRUE(near(at(5, 5), RED));
}

TEST_F(RenderTest, AGlowRimsTheWholeObjectInTheWindowToo)
{
    const auto pair = stage.addAt<Sprite>({20, 20});
    pair->add<Quad>(10, 10, RED);
    pair->addAt<Quad>({10, 0}, 10, 10, BLUE);
    pair->setFilter(Glow{.color = GREEN, .blur = 2});
    stage.addAt<Quad>({35, 0}, 2, 100, BLACK);
    engine.render();
    // The pair spans 20 to 40. Green at 19 is the rim, 16 is beyond its reach, and 29 and 30 show
    // no rim where the two children meet.
    for (const auto& [x, expected] : {std::pair{16, WHITE}, {19, GREEN}, {29, RED}, {30, BLUE}, {35, BLACK}}) {
        Pixel inWindow;
        // Framebuffer 0 is the window. It is bound in each round because the screenshot below
        // comes in between, and rows count from the bottom, hence 479 - 25.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(x, 479 - 25, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &inWindow);
        EXPECT_TRUE(near(inWindow, expected)) << x;
        EXPECT_TRUE(near(at(x, 25), expected)) << x;
    }
}

TEST_F(RenderTest, ACaptureIsTheSameAtAnyWindowSizeAndLeavesOutTheOverlay)
{
    stage.addAt<Image>({700, 400}, Texture::fromBitmap(flag()));
    engine.overlay().add<Quad>(800, 480, GREEN);
    for (const PixelSize size : {PixelSize{320, 200}, {1920, 1080}}) {
        engine.resize(size);
        EXPECT_EQ(engine.captureStage({700, 400, 40, 20}), flag());
    }
}

TEST_F(RenderTest, EverythingComesBackAfterALostContext)
{
    const platform::Bytes png = encodePng(flag());
    stage.add<Image>(Texture::fromEmbedded(png))->setFilter(Glow{});
    RenderTexture canvas(engine.renderer(), 20, 20);
    stage.addAt<Image>({100, 0}, canvas.texture());
    canvas.draw(Quad(20, 20, GREEN));
    // Drawing adds to what the canvas holds: blue covers the top half and green stays below. After
    // the loss both draws have to be there again.
    canvas.draw(Quad(20, 10, BLUE));
    const Bitmap before = engine.screenshot();
    EXPECT_TRUE(near(before.at(110, 5), BLUE));
    EXPECT_TRUE(near(before.at(110, 15), GREEN));

    gl.lose();
    engine.renderer().contextReplaced();
    EXPECT_EQ(engine.screenshot(), before);
}

TEST_F(RenderTest, CompressedDataLooksTheSameWithAndWithoutTheDriversHelp)
{
    platform::Bytes dds(128 + 16);
    std::ranges::copy(platform::asBytes("DDS "), dds.begin());
    std::ranges::copy(platform::asBytes("DXT5"), dds.begin() + 84);
    dds[12] = dds[16] = 4;
    dds[128] = 0xFF;
    dds[128 + 9] = 0xF8;
    for (const bool native : {true, false}) {
        engine.renderer().context().hasDxt5 = native;
        // Frees the texture of the round before, which would otherwise count in the bytes below.
        stage.removeChildren();
        stage.add<Image>(Texture::fromEmbedded(dds));
        EXPECT_TRUE(near(at(1, 1), RED));
        // One block of 4 by 4 pixels takes 16 bytes compressed and 4 * 4 * 4 = 64 unpacked.
        EXPECT_EQ(engine.renderer().context().textureBytes, native ? 16U : 64U);
    }
    EXPECT_THROW(Texture::fromEmbedded(std::span(dds).first(140)), std::runtime_error);
}

TEST(Pictures, AreToldApartByContentAndRefusedWhenDamagedOrHuge)
{
    Bitmap picture = flag(64, 64);
    // A half transparent pixel shows that PNG keeps alpha exactly; the JPEG is only checked far
    // from it and from the colour edge.
    picture.at(0, 63) = Pixel::of(GREEN, 0.5f);
    EXPECT_EQ(decodePicture(encodePng(picture)), picture);
    EXPECT_TRUE(near(decodePicture(encodeJpeg(picture, 85))->at(50, 10), BLUE));

    // Nothing at all, a bare beginning, and a picture cut shortly before its end.
    for (const platform::Bytes& data : {encodePng(picture), encodeJpeg(picture, 85)})
        for (const std::size_t length : {std::size_t{0}, std::size_t{10}, data.size() - 30})
            EXPECT_FALSE(decodePicture(std::span(data).first(length))) << length;
    EXPECT_FALSE(decodePicture(encodePng(Bitmap(9000, 1))));
    EXPECT_FALSE(decodePicture(encodeJpeg(Bitmap(1, 9000), 85)));
}

} // namespace
} // namespace ivel::test
