#include "bake/animation/DollPlacer.h"
#include "bake/animation/Limbs.h"
#include "bake/animation/MotionFiles.h"
#include "bake/animation/MotionXml.h"
#include "bake/animation/Poser.h"
#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/core/Jobs.h"
#include "bake/core/Raster.h"
#include "bake/doll/DollSkeleton.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace ivel::bake {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using testing::ThrowsMessage;

class AnimationTest : public testing::Test
{
protected:
    Motion parse(std::string_view text) const { return parseMotions(text, "test.anim", rig).at(0); }

    /// Where the pose puts a bone's pivot, in the space of "Root".
    Pivot placeOf(const Pose& pose, const std::string& name) const
    {
        Pivot point = pivotOf(rig, name);
        for (auto* bone = rig.findBone(name); bone->name != "Root"; bone = rig.findBone(bone->parent)) {
            const BonePose& moved = pose.bones.at(bone->name);
            const Pivot turned = rotated(
                {(point.x - bone->pivot.x) * moved.scaleX, (point.y - bone->pivot.y) * moved.scaleY}, moved.rotation);
            point = {bone->pivot.x + moved.x + turned.x, bone->pivot.y + moved.y + turned.y};
        }
        return point;
    }

    const Rig rig = Rig::load(Path(IVEL_ART) / "doll" / "rig.xml");
};

TEST_F(AnimationTest, EveryAnkleStaysWhereItIsKeyedWhateverTheHipsDo)
{
    const double floor = pivotOf(rig, "L_leg_3").y;
    for (const Motion& motion : loadMotions(IVEL_ART, rig)) {
        for (double beat = 0; beat <= motion.beats; beat += 0.1) {
            const Pose pose = bodyAt(rig, motion, beat);
            for (const Side side : SIDES) {
                const Pivot ankle = placeOf(pose, side == Side::Left ? "L_leg_3" : "R_leg_3");
                const auto [outwards, lift] = motion.at(beat, Channel::Foot, side);
                ASSERT_NEAR(side == Side::Left ? ankle.x : -ankle.x, outwards, 0.01) << motion.label << " " << beat;
                ASSERT_NEAR(ankle.y, floor - lift, 0.01) << motion.label << " " << beat;
            }
        }
    }
}

TEST_F(AnimationTest, HandsReachTheirPlacesAndAMirrorSwapsTheSides)
{
    const Motion motion = parse("loop x 2\n0 reachL 23 -12 reachR 45 -85 tilt 0 hip 5 0\nmirror 0 1 at 1");
    for (const auto& [beat, low, high, sign] :
         {std::tuple(0, "L_hand_1", "R_hand_1", 1), std::tuple(1, "R_hand_1", "L_hand_1", -1)}) {
        const Pose pose = bodyAt(rig, motion, beat);
        EXPECT_NEAR(placeOf(pose, low).x, sign * (5 + 23), 0.05);
        EXPECT_NEAR(placeOf(pose, low).y, -12, 0.2);
        EXPECT_NEAR(placeOf(pose, high).x, sign * (5 - 45), 0.05);
        EXPECT_NEAR(placeOf(pose, high).y, -85, 0.2);
    }
}

TEST_F(AnimationTest, EveryLoopEndsOnItsFirstFrameTrailingHairAndAll)
{
    pugi::xml_document armature;
    for (const Motion& motion : loadMotions(IVEL_ART, rig)) {
        if (motion.loops)
            appendBodyAnimation(armature, rig, motion);
    }
    ASSERT_TRUE(armature.select_node("animation[@name='d1']/bone[@name='Hair_2']/key[5]"));
    for (const auto& found : armature.select_nodes("animation/bone[key[2]]")) {
        const auto track = found.node();
        SCOPED_TRACE(std::string(track.parent().attribute("name").value()) + " " + track.attribute("name").value());
        EXPECT_EQ(track.last_child().attribute("time").as_double(), track.parent().attribute("duration").as_double());
        for (const char* property : {"x", "y", "rotation", "scaleX", "scaleY"}) {
            EXPECT_NEAR(track.first_child().attribute(property).as_double(),
                        track.last_child().attribute(property).as_double(), 0.001);
        }
    }
}

TEST_F(AnimationTest, AFaultIsNamedWithItsFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0 elbow 3", "there is no channel \"elbow\""},
        {"0 hip 3", "ends too soon"},
        {"0 hip 3 lean 2", "\"lean\" stands where a number should"},
        {"0 headL 3", "\"head\" has no sides"},
        {"0 hand claw", "\"claw\" is none of"},
        {"0 reach 200 0", "the arm cannot reach there"},
        {"4 head 3", "beat 4 lies outside d1"},
        {"loop a1 0", "the length must be more than 0"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { parse(std::string("dance d1\n# a comment\n") + line); },
                    ThrowsMessage<BakeError>(HasSubstr(std::string("test.anim: line 3: ") + reason)));
    }
}

/// Every long skirt and gown in every dance: no thigh or shin may lie beside the skirt above its hem.
TEST_F(AnimationTest, NoLegComesOutThroughTheSideOfALongSkirt)
{
    const test::TempFolder folder;
    const Wardrobe wardrobe(IVEL_ART, Cache(folder.path() / "cache"));
    const RigNode& thigh = *std::ranges::find(wardrobe.rig().parts, "L_leg_1", &RigNode::name);
    const RigNode& cloth = *std::ranges::find(thigh.children, "Pants_2", &RigNode::name);
    const RigNode& side = *std::ranges::find(cloth.children, true, &RigNode::skirtSide);

    struct Frame
    {
        std::string item;
        Outfit outfit;
        const Motion* motion;
        double beat;
    };
    const auto motions = loadMotions(IVEL_ART, rig);
    std::vector<Frame> frames;
    for (const Category category : {Category::Pants, Category::One}) {
        for (const auto& [id, file] : wardrobe.items(category)) {
            if (!wardrobe.piece(wardrobe.look(category, id), side, 'a'))
                continue;
            Outfit outfit;
            outfit[category] = id;
            for (const Motion& motion : motions) {
                for (int frame = 0; motion.label.starts_with('d') && frame < 16; ++frame)
                    frames.push_back({file.stem().string(), outfit, &motion, motion.beats * frame / 16});
            }
        }
    }
    ASSERT_GT(frames.size(), 16 * 15 * 10);

    // A foot may peep out from under a hem that a kick lifts.
    const auto isLeg = [](const RigNode& part, const RigNode&) {
        return std::ranges::count(std::array{"Leg_1", "Leg_2", "Stocking_1", "Stocking_2"}, part.name) > 0;
    };
    const auto isSkirt = [](const RigNode& part, const RigNode& layer) {
        return part.name == "Skirt" || part.name == "Skirt_back" || layer.skirtSide;
    };
    const Box view{-110, -40, 220, 210};
    Jobs jobs;
    const auto faults = jobs.map("frames", frames, [&](const Frame& frame) {
        DollPainter painter{wardrobe, frame.outfit, poseAt(rig, *frame.motion, frame.beat), 1};
        painter.filter = isLeg;
        const Bitmap legs = rasterise(painter.draw(view).toPicture("legs", 1));
        painter.filter = isSkirt;
        const Bitmap skirt = rasterise(painter.draw(view).toPicture("skirt", 1));
        int beside = 0;
        for (int x = 0; x < legs.width(); ++x) {
            bool isAboveHem = false;
            for (int y = legs.height() - 1; y >= 0; --y) {
                isAboveHem = isAboveHem || skirt.at(x, y).a > 128;
                beside += isAboveHem && legs.at(x, y).a > 128 && skirt.at(x, y).a < 64;
            }
        }
        return beside;
    });
    // A sliver of a few square units along an edge is the antialiasing of two edges that meet. In these two, an ankle
    // that a heel kick brings up to the hem still crosses the edge of the cloth where the foot comes out.
    const std::array ankleAtTheHem = {"09-velvet-recital-dress", "115-swagged-court-skirt"};
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const int most = std::ranges::count(ankleAtTheHem, frames[index].item) > 0 ? 20 : 3;
        if (faults[index] > most) {
            ADD_FAILURE() << frames[index].item << " in " << frames[index].motion->label << " at beat "
                          << frames[index].beat << ": " << faults[index] << " pixels of leg beside the skirt";
        }
    }
}

/// The cloth below the knee hangs from it: it goes where the knee goes, but takes only a part of a kick, and less of a
/// shin that comes back in under a knee thrust out, so that it stays with the cloth of the thigh.
TEST_F(AnimationTest, TheClothBelowTheKneeLagsAKickingShin)
{
    int kicks = 0;
    int tucks = 0;
    for (const Motion& motion : loadMotions(IVEL_ART, rig)) {
        for (double beat = 0; beat <= motion.beats; beat += 0.25) {
            const Pose pose = bodyAt(rig, motion, beat);
            for (const char* side : {"L", "R"}) {
                const std::string shin = std::string(side) + "_leg_2";
                const std::string cloth = std::string(side) + "_skirt";
                SCOPED_TRACE(motion.label + " " + std::to_string(beat) + " " + side);
                EXPECT_NEAR(placeOf(pose, cloth).x, placeOf(pose, shin).x, 0.01);
                EXPECT_NEAR(placeOf(pose, cloth).y, placeOf(pose, shin).y, 0.01);
                const double kick = pose.bones.at(shin).rotation;
                const double hang = pose.bones.at(cloth).rotation;
                EXPECT_LE(std::abs(hang), std::abs(kick) + 0.001);
                EXPECT_GE(hang * kick, 0);
                if (std::abs(kick) > 20) {
                    ++kicks;
                    EXPECT_LT(std::abs(hang), 0.75 * std::abs(kick));
                }
                // Towards her middle: +x is her left.
                if (kick * (side == std::string("L") ? 1 : -1) > 20) {
                    ++tucks;
                    EXPECT_LT(std::abs(hang), 0.3 * std::abs(kick));
                }
            }
        }
    }
    EXPECT_GT(kicks, 10);
    EXPECT_GT(tucks, 4);
}

/// All items share one texture, and what the halves of the long skirts take from it, every hair, hat and skirt pays for
/// in sharpness. They lie under the skirt at rest, so they need little more than what a leg can carry out.
TEST_F(AnimationTest, TheHalvesOfTheLongSkirtsTakeLittleOfTheTexture)
{
    const test::TempFolder folder;
    const Wardrobe wardrobe(IVEL_ART, Cache(folder.path() / "cache"));
    Jobs jobs;
    const DollSkeleton skeleton = DollSkeleton::build(wardrobe, jobs);
    double pixels = 0;
    int halves = 0;
    for (const auto& [name, picture] : skeleton.pictures) {
        if (name.find("/skirt-below-") == std::string::npos)
            continue;
        ++halves;
        pixels += picture.width * picture.density * picture.height * picture.density;
    }
    EXPECT_GE(halves, 13 * 2);
    EXPECT_LT(pixels, MAX_TEXTURE_SIDE * MAX_TEXTURE_SIDE / 50.0);
}

/// A half of a long skirt that a leg turns out must read as cloth: it fades along its inner edge and where it is cut
/// across instead of ending at a straight cut. The thigh's ends just below the knee, over the top of the shin's, which
/// reaches up under it, so that a bent knee opens no gap between them and a kick shows no part of the skirt twice.
TEST_F(AnimationTest, TheHalvesOfALongSkirtFadeInsteadOfEndingInACut)
{
    const test::TempFolder folder;
    const Wardrobe wardrobe(IVEL_ART, Cache(folder.path() / "cache"));
    const Look maxi = wardrobe.look(Category::Pants, 7);
    const auto sideOf = [&](const RigNode& cloth) -> const RigNode& {
        return *std::ranges::find(cloth.children, true, &RigNode::skirtSide);
    };
    const RigNode& leg = *std::ranges::find(wardrobe.rig().parts, "L_leg_1", &RigNode::name);
    const RigNode& thighSide = sideOf(*std::ranges::find(leg.children, "Pants_2", &RigNode::name));
    const RigNode& shinSide = sideOf(*std::ranges::find(wardrobe.rig().parts, "L_skirt", &RigNode::name));
    const RigNode& skirt = std::ranges::find(wardrobe.rig().parts, "Skirt", &RigNode::name)->children.at(0);
    const Piece* thigh = wardrobe.piece(maxi, thighSide, 'a');
    const Piece* shin = wardrobe.piece(maxi, shinSide, 'a');
    const Piece* whole = wardrobe.piece(maxi, skirt, 'a');
    ASSERT_TRUE(thigh && shin && whole);

    const auto alphaAt = [&](const Piece& piece, double x, double y) {
        const Bitmap drawn = rasterise(piece.picture, wardrobe.cache());
        const double density = piece.picture.density;
        return drawn.at(static_cast<int>((x - piece.box.x) * density), static_cast<int>((y - piece.box.y) * density)).a;
    };
    const double knee = pivotOf(rig, "L_leg_2").y;
    // Along the inner edge, in the middle of the thigh and of the shin.
    EXPECT_LT(alphaAt(*thigh, .3, 45), 64);
    EXPECT_EQ(alphaAt(*thigh, 8, 45), 255);
    EXPECT_LT(alphaAt(*shin, .3, knee + 40), 64);
    EXPECT_EQ(alphaAt(*shin, 8, knee + 40), 255);
    // Across the skirt about the knee: the thigh's fades out just below it, over the shin's, which fades in well above.
    const double thighEnd = knee + thighSide.lap;
    const double shinTop = knee - shinSide.lap;
    EXPECT_EQ(alphaAt(*thigh, 20, knee), 255);
    EXPECT_THAT(alphaAt(*thigh, 20, thighEnd - 2), AllOf(Gt(64), Lt(192)));
    EXPECT_LE(thigh->box.y + thigh->box.height, thighEnd + 2);
    EXPECT_THAT(alphaAt(*shin, 20, shinTop + 2), AllOf(Gt(64), Lt(192)));
    EXPECT_EQ(alphaAt(*shin, 20, shinTop + 8), 255);
    EXPECT_EQ(alphaAt(*shin, 20, thighEnd), 255);
    EXPECT_NEAR(shin->box.y + shin->box.height, whole->box.y + whole->box.height, 1);
}

TEST(DollPlacerTest, DrawsTheDollInHerPoseAndNamesTheDrawingThatAsksAmiss)
{
    const test::TempFolder folder;
    const Bakery bakery(IVEL_ART, folder.path() / "cache");
    DollPlacer dolls(bakery);
    const auto inkOf = [&](const std::string& attributes) {
        const Path file = folder.path() / "poster.svg";
        writeFile(file, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:ivel="urn:ivel" viewBox="-130 -200 260 380">)"
                        "<g " +
                            attributes + "/></svg>");
        return rasterise(dolls.load(file).toPicture("poster", 1), bakery.cache()).inkBounds();
    };

    const PixelRect standing = inkOf(R"(ivel:doll="")");
    const PixelRect leaping = inkOf(R"(ivel:doll="" ivel:pose="d10 3" ivel:face="e2")");
    EXPECT_NEAR(standing.y + standing.height, 200 + 160, 3);
    EXPECT_LT(leaping.y, standing.y - 15);

    for (const char* amiss : {R"(ivel:doll="hair=77")", R"(ivel:doll="hat=1")", R"(ivel:doll="" ivel:pose="d99")"})
        EXPECT_THAT([&] { inkOf(amiss); }, ThrowsMessage<BakeError>(HasSubstr("poster.svg"))) << amiss;
}

} // namespace
} // namespace ivel::bake
