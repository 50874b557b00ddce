#include "bake/core/BakeError.h"
#include "bake/core/Jobs.h"
#include "bake/core/Raster.h"
#include "bake/doll/DollPainter.h"
#include "bake/doll/DollSkeleton.h"
#include "bake/doll/Thumbnails.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace ivel::bake {
namespace {

/// The real doll with a wardrobe of the test's own making.
class DollTest : public testing::Test
{
protected:
    DollTest()
    {
        const Path art = IVEL_ART;
        std::filesystem::copy(art / "doll", _folder.path() / "doll", std::filesystem::copy_options::recursive);
        for (const char* file : {"wardrobe/shared.svg", "wardrobe/skin/00-peach.css"})
            writeFile(_folder.path() / file, readFile(art / file));
    }

    void addItem(const std::string& file, const std::string& content) const
    {
        writeFile(_folder.path() / "wardrobe" / file,
                  R"(<svg xmlns="http://www.w3.org/2000/svg">)" + content + "</svg>");
    }

    Wardrobe wardrobe() const { return {_folder.path(), Cache(_folder.path() / "cache")}; }

private:
    test::TempFolder _folder;
};

TEST_F(DollTest, ABentTrouserLegShowsNeitherGapNorSkinAtTheKnee)
{
    addItem("pants/00-blue.svg", R"(<rect id="leg" x="2.5" y="8" width="16" height="125" fill="#00f"/>)");
    const Wardrobe clothes = wardrobe();
    DollPainter painter{.wardrobe = clothes, .density = 4};
    painter.outfit[Category::Pants] = 0;

    for (const double angle : {-60, 0, 45, 130}) {
        painter.pose.bones["L_leg_2"].rotation = angle;
        const Bitmap knee = rasterise(painter.draw({5.5, 73, 10, 10}).toPicture("knee", 4));
        for (const Pixel& pixel : knee.pixels())
            ASSERT_TRUE(pixel.a > 240 && pixel.r < 40) << "at " << angle << " degrees";
    }
}

TEST_F(DollTest, EachLabelShowsItsOwnItemAndAnUndrawnOneNothing)
{
    addItem("top/02-vest.svg", R"(<rect id="body" y="-40" width="9" height="9"/>)");
    addItem("one/101-gown.svg", R"(<rect id="body" y="-40" width="9" height="9"/>)");
    Jobs jobs;
    const DollSkeleton skeleton = DollSkeleton::build(wardrobe(), jobs);

    const auto shownAt = [&](const std::string& label) {
        const std::string display = "animation[@name='" + label + "']/slot/key/@display";
        const auto body = skeleton.armature("Body_1");
        const int index = body.select_node(display.c_str()).attribute().as_int(0);
        return index < 0 ? "" : std::string(body.select_nodes("slot/image/@name")[index].attribute().value());
    };
    EXPECT_EQ(shownAt("t1"), "doll/plain-top/body");
    EXPECT_EQ(shownAt("t4"), "top/02-vest/body");
    EXPECT_EQ(shownAt("oe2"), "one/101-gown/body");
    EXPECT_EQ(shownAt("te17"), "");
}

TEST_F(DollTest, ThumbnailsHaveTheFramesThatTheWardrobeAsksFor)
{
    const Wardrobe clothes = wardrobe();
    EXPECT_EQ(Thumbnails::ofItem(clothes, Category::Cap, 0).hub.at(0).name, "thumbAll0017");
    EXPECT_EQ(Thumbnails::ofItem(clothes, Category::Band, 5).hub.at(0).name, "thumbAll0122");
    EXPECT_EQ(Thumbnails::ofItem(clothes, Category::Lips, 3).hub.at(4).name, "thumbLips0034");
    const Thumbnails levelHair = Thumbnails::ofItem(clothes, Category::Hair, 107);
    EXPECT_EQ(levelHair.hub.at(0).name, "thumbHair0027");
    EXPECT_EQ(levelHair.level.at(0).name, "extHair0007");
}

TEST_F(DollTest, AnItemBeyondItsCategorysCountStopsTheBake)
{
    addItem("stocking/03-one-too-many.svg", "");
    EXPECT_THROW(wardrobe(), BakeError);
}

} // namespace
} // namespace ivel::bake
