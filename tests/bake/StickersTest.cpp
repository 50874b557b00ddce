/*
 * Bakes sticker drawings into sheets and atlases and checks the widths written in their XML
 * descriptions. The fixture supplies the two cells and registers the two atlases; a test then
 * draws its stickers, calls bake() once and asks widthOf().
 */
#include "bake/stickers/Stickers.h"
#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/core/Xml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace ivel::bake {
namespace {

class StickersTest : public testing::Test
{
protected:
    StickersTest()
    {
        draw("cells/photo");
        draw("cells/cartoon");
        _bakery.addAtlas("photo", {"Photo", "PhotoXml"});
        _bakery.addAtlas("cartoon-view", {"View", "ViewXml"});
    }

    /// A dot in a corner, which trimming would cut out.
    void draw(const std::string& name)
    {
        // The view box of 120 units is shown on 80 pixels, so the dot is only about 13 pixels
        // wide. A width of 80 therefore means that the sticker kept its empty margin.
        writeFile(_art.path() / "stickers" / (name + ".svg"),
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="-10 -10 120 120">
                     <circle cx="20" cy="20" r="10"/></svg>)");
    }

    void bake()
    {
        bakeStickers(_bakery);
        _bakery.packAtlases();
    }

    /// In pixels; 0 for a name that the description lacks.
    int widthOf(const std::string& description, const char* name)
    {
        // An unknown description makes at() throw, whereas an unknown name passes through
        // pugixml's null nodes and ends as 0.
        const pugi::xml_document xml = parseXml(_bakery.assets().assets().at(description).bytes, description);
        return xml.document_element().find_child_by_attribute("name", name).attribute("width").as_int();
    }

private:
    test::TempFolder _art;
    // Must stay below _art, whose path it is built with.
    Bakery _bakery{_art.path(), _art.path() / "cache"};
};

TEST_F(StickersTest, SheetsHoldWholeStickersAtTheScaleOfTheirSavedPictures)
{
    draw("photo/00-dot");
    draw("cartoon/00-dot");
    draw("stamp/00-dot");
    bake();

    EXPECT_EQ(widthOf("StickerSheetXml", "decoThumb000000"), 80);
    EXPECT_EQ(widthOf("StickerSheetXml", "titleS0000"), 80);
    // The cartoon sheet is smaller: 68 is 0.85 of 80.
    EXPECT_EQ(widthOf("CaStickerSheetXml", "realDeco00000"), 68);
    EXPECT_EQ(widthOf("CaStickerSheetXml", "titleS0000"), 68);
    // For the atlases it only matters that the frame is there, since a missing one would give 0.
    EXPECT_GT(widthOf("PhotoXml", "decoThumb000000"), 0);
    EXPECT_GT(widthOf("ViewXml", "thumbBg0000"), 0);
}

TEST_F(StickersTest, GapInTheNumbersStopsTheBake)
{
    draw("photo/00-dot");
    // Number 01 is left out.
    draw("photo/02-dot");
    EXPECT_THROW(bake(), BakeError);
}

} // namespace
} // namespace ivel::bake
