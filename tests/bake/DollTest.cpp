/*
 * Dresses the real doll in simple shapes drawn by each test, then looks at what comes out: pixels
 * of the bent and straight leg, the image that each label of the skeleton shows, and the frame
 * names of thumbnails. A test first adds its items and then calls wardrobe(), which reads the
 * folder as it stands at that moment. The painter tests set an outfit and a pose, draw a small box
 * around a joint and check the rasterised pixels one by one.
 */
#include "bake/core/BakeError.h"
#include "bake/core/Jobs.h"
#include "bake/core/Raster.h"
#include "bake/doll/DollPainter.h"
#include "bake/doll/DollSkeleton.h"
#include "bake/doll/Thumbnails.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ivel::bake {
namespace {

/// The real doll with a wardrobe of the test's own making.
class DollTest : public testing::Test
{
protected:
    // Of the real wardrobe only the shared drawing and one skin are copied, so the item numbers
    // that the tests use are free.
    DollTest()
    {
        const Path art = IVEL_ART;
        std::filesystem::copy(art / "doll", _folder.path() / "doll", std::filesystem::copy_options::recursive);
        for (const char* file : {"wardrobe/shared.svg", "wardrobe/skin/00-peach.css"})
            writeFile(_folder.path() / file, readFile(art / file));
    }

    // The file's folder names the category and its leading number the item: "pants/00-blue.svg" is
    // what outfit[Category::Pants] = 0 puts on. Items added after wardrobe() are not in the
    // wardrobe it returned.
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
    // The leg runs from x 2.5 to 18.5, so its middle is at 10.5, straight above and below the knee
    // at (10.5, 78).
    addItem("pants/00-blue.svg", R"(<rect id="leg" x="2.5" y="8" width="16" height="125" fill="#00f"/>)");
    const Wardrobe clothes = wardrobe();
    DollPainter painter{.wardrobe = clothes, .density = 4};
    painter.outfit[Category::Pants] = 0;

    for (const double angle : {-60, 0, 45, 130}) {
        painter.pose.bones["L_leg_2"].rotation = angle;
        // The box is 10 units square with the knee in its centre, and narrower than the leg, so
        // the trousers have to cover all of it.
        const Bitmap knee = rasterise(painter.draw({5.5, 73, 10, 10}).toPicture("knee", 4));
        // Low alpha would be a gap. The trousers are pure blue, so red in a pixel would be skin
        // showing through.
        for (const Pixel& pixel : knee.pixels())
            ASSERT_TRUE(pixel.a > 240 && pixel.r < 40) << "at " << angle << " degrees";
    }
}

/// A leg is cut at hip and knee, and each piece that lies under its neighbour gets a round end. At rest that end keeps
/// within the leg's outline, so that no lump shows beside the joint; bent, it fills the joint's circle.
TEST_F(DollTest, ARoundJointKeepsToTheOutlineAtRestAndFillsItsCircleWhenBent)
{
    // Both sides of the leg lie 10.5 from the joints, and the leg begins above the hip, as trousers do.
    addItem("pants/00-blue.svg", R"(<rect id="leg" x="0" y="8" width="21" height="125" fill="#00f"/>)");
    const Wardrobe clothes = wardrobe();
    DollPainter painter{.wardrobe = clothes, .density = 8};
    painter.outfit[Category::Pants] = 0;
    // With the trousers alone, skin can neither hide a gap in a joint nor add ink outside the leg.
    painter.filter = [](const RigNode& part, const RigNode&) { return part.name.starts_with("Pants_"); };

    // At rest, on her left: what lies outside the leg lies within the hip's circle. A pixel of antialiasing is spared.
    const Box view{10.5, 0, 16, 100};
    const Bitmap atRest = rasterise(painter.draw(view).toPicture("rest", 8));
    for (int y = 0; y < atRest.height(); ++y) {
        for (int x = 0; x < atRest.width(); ++x) {
            // The pixel's centre in the doll's units: at 8 pixels a unit, x = 0 lies at 10.5 +
            // 0.0625.
            const Pivot at{view.x + (x + 0.5) / 8, view.y + (y + 0.5) / 8};
            // Two edges are enough, because the view starts on the leg's middle line and ends at y
            // 100, above the leg's lower end at 133.
            const bool isInLeg = at.x < 21 + 1.0 / 8 && at.y > 8 - 1.0 / 8;
            const bool isInHip = std::hypot(at.x - 10.5, at.y - 12) < 10.5 + 1.0 / 8;
            if (!isInLeg && !isInHip) {
                ASSERT_LT(atRest.at(x, y).a, 32) << "outside the leg at " << at.x << ", " << at.y;
            }
        }
    }

    struct Bend
    {
        const char* bone;
        Pivot joint;
        double angle;
    };
    // Hip and knee are each bent both ways.
    const Bend bends[] = {{"L_leg_1", {10.5, 12}, -70}, {"L_leg_1", {10.5, 12}, 40}, {"L_leg_1", {10.5, 12}, 80},
                          {"L_leg_2", {10.5, 78}, -60}, {"L_leg_2", {10.5, 78}, 45}, {"L_leg_2", {10.5, 78}, 130}};
    for (const Bend& bend : bends) {
        // Without this the hip's last bend would stay on and carry the knee away from (10.5, 78).
        painter.pose = {};
        painter.pose.bones[bend.bone].rotation = bend.angle;
        // Less than the leg's half width of 10.5, so the whole circle looked at belongs to the
        // joint.
        const double radius = 9;
        const Bitmap joint = rasterise(
            painter.draw({bend.joint.x - radius, bend.joint.y - radius, 2 * radius, 2 * radius}).toPicture("joint", 8));
        for (int y = 0; y < joint.height(); ++y) {
            for (int x = 0; x < joint.width(); ++x) {
                // The picture is 144 pixels wide, so the joint is at pixel 72; dividing by 8 gives
                // units again.
                const double fromMiddle = std::hypot(x + 0.5 - radius * 8, y + 0.5 - radius * 8) / 8;
                if (fromMiddle < radius - 0.25) {
                    ASSERT_GT(joint.at(x, y).a, 240) << bend.bone << " at " << bend.angle << " degrees";
                }
            }
        }
    }
}

TEST_F(DollTest, EachLabelShowsItsOwnItemAndAnUndrawnOneNothing)
{
    addItem("top/02-vest.svg", R"(<rect id="body" y="-40" width="9" height="9"/>)");
    addItem("one/101-gown.svg", R"(<rect id="body" y="-40" width="9" height="9"/>)");
    Jobs jobs;
    const DollSkeleton skeleton = DollSkeleton::build(wardrobe(), jobs);

    // The label's display key is an index into the images of the slot, and a negative one shows
    // nothing. A missing label or key counts as 0 and gives the first image, so an empty answer
    // needs a key that really is negative.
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
    // No test item is added here: the names follow from category and number, without a drawing.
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
    // The vest above is 02 without a 00 or 01, so a gap is allowed here; it is the number 03 that
    // is too high. The throw comes from building the wardrobe, before anything is painted.
    addItem("stocking/03-one-too-many.svg", "");
    EXPECT_THROW(wardrobe(), BakeError);
}

} // namespace
} // namespace ivel::bake
