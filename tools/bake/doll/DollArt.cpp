/*
 * Bakes the doll: it loads the wardrobe, builds the skeleton from it, adds the motions and hands
 * descriptions, pictures and sheets to the bakery. Body motions go into a document of their own,
 * but face motions are written into the skeleton, so the skeleton is printed only after them. Its
 * pictures are thinned towards the size of one texture before they are moved into the character
 * atlas. Thumbnails follow, first those of the cells and then those of each item, run as jobs.
 */
#include "bake/doll/DollArt.h"

#include "bake/animation/MotionFiles.h"
#include "bake/animation/MotionSheet.h"
#include "bake/animation/MotionXml.h"
#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/core/Raster.h"
#include "bake/doll/DollSkeleton.h"
#include "bake/doll/Thumbnails.h"

namespace ivel::bake {

namespace {

constexpr const char* CHARACTER_ATLAS = "characters";
constexpr const char* HUB_ATLAS = "game";
constexpr const char* LEVEL_ATLAS = "game-ext";

/// The share of a texture that the packer can be relied on to fill, and the pixels it adds to each side's length.
constexpr double USABLE_PIXELS = 0.92 * MAX_TEXTURE_SIDE * MAX_TEXTURE_SIDE;
constexpr double PACKING_MARGIN = 8;

/// In square units: hair, hats and skirts, but no limb, whose ends must meet to the pixel.
constexpr double LARGE_PIECE = 3000;
constexpr double THINNING = 0.95;
// Eight rounds bring a density down to about 0.66 of what it was, since 0.95 to the eighth power
// is 0.663.
constexpr int MOST_THINNINGS = 8;

/// A wardrobe too large for one texture costs its largest pieces some sharpness.
void thinToFit(std::map<std::string, Picture>& pictures)
{
    for (int round = 0; round < MOST_THINNINGS; ++round) {
        double pixels = 0;
        for (const auto& [name, picture] : pictures)
            pixels += (picture.width * picture.density + PACKING_MARGIN) *
                      (picture.height * picture.density + PACKING_MARGIN);
        if (pixels <= USABLE_PIXELS)
            return;
        for (auto& [name, picture] : pictures) {
            // Width and height are in units and do not change with density, so the same pictures
            // are thinned in each round; one of 60 by 50 is exactly 3000 and keeps its density.
            if (picture.width * picture.height > LARGE_PIECE)
                picture.density *= THINNING;
        }
    }
}

/// The game would show a missing item as nothing at all, even a top.
void demandEveryItem(const Path& art, const Wardrobe& wardrobe)
{
    for (const CategoryInfo& info : CATEGORIES) {
        for (const int id : info.ids()) {
            if (!wardrobe.items(info.category).contains(id))
                throw BakeError(art / "wardrobe" / info.folder, "lacks item " + std::to_string(id));
        }
    }
}

void addAnimations(Bakery& bakery, const Rig& rig, const std::vector<Motion>& motions, DollSkeleton& skeleton)
{
    pugi::xml_document common;
    const auto doll = appendNamed(appendNamed(common, "skeleton", "ivelCommon"), "armature", "A_ivel");
    for (const Motion& motion : motions) {
        if (motion.movesBody())
            appendBodyAnimation(doll, rig, motion);
        if (motion.movesFace())
            appendFaceAnimation(skeleton.armature("Eyes"), motion);
    }
    bakery.assets().add("CharCommon", printXml(common));
}

/// One sheet for the labels of each letter.
void addMotionSheets(Bakery& bakery, const std::vector<Motion>& motions)
{
    std::map<char, std::vector<Motion>> families;
    // Every label needs at least one character, for its first one is the key of the family.
    for (const Motion& motion : motions)
        families[motion.label.front()].push_back(motion);
    for (const auto& family : families) {
        // The task holds copies of what it needs and opens a wardrobe of its own, so it does not
        // rely on the map of families, which ends with this function.
        bakery.addSheet(std::string("animations/") + family.first,
                        [art = bakery.art(), cache = bakery.cache(), family] {
                            return motionSheet(Wardrobe(art, cache), {}, family.second);
                        });
    }
}

void addThumbnails(Bakery& bakery, Thumbnails thumbnails)
{
    for (Picture& picture : thumbnails.hub)
        bakery.addPicture(HUB_ATLAS, std::move(picture));
    for (Picture& picture : thumbnails.level)
        bakery.addPicture(LEVEL_ATLAS, std::move(picture));
}

} // namespace

void bakeDoll(Bakery& bakery)
{
    const Wardrobe wardrobe(bakery.art(), bakery.cache());
    demandEveryItem(bakery.art(), wardrobe);

    DollSkeleton skeleton = DollSkeleton::build(wardrobe, bakery.jobs());
    const auto motions = loadMotions(bakery.art(), wardrobe.rig());
    addAnimations(bakery, wardrobe.rig(), motions, skeleton);
    addMotionSheets(bakery, motions);
    bakery.assets().add("CharTextureS", printXml(skeleton.xml));
    // The description is already printed by now, which does no harm as appendImage writes places
    // and names but no density.
    thinToFit(skeleton.pictures);
    bakery.addAtlas(CHARACTER_ATLAS, {.texture = "CharTextureT", .description = "CharTextureX"});
    for (auto& [name, picture] : skeleton.pictures)
        bakery.addPicture(CHARACTER_ATLAS, std::move(picture));

    addThumbnails(bakery, Thumbnails::ofCells(wardrobe));
    for (const CategoryInfo& info : CATEGORIES) {
        const auto ids = info.ids();
        // The calls read ids by reference, so run must finish them all before this round of the
        // loop ends.
        bakery.jobs().run("thumbnails", ids.size(), [&](std::size_t index) {
            addThumbnails(bakery, Thumbnails::ofItem(wardrobe, info.category, ids[index]));
        });
    }
}

} // namespace ivel::bake
