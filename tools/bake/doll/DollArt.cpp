#include "bake/doll/DollArt.h"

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
            if (picture.width * picture.height > LARGE_PIECE)
                picture.density *= THINNING;
        }
    }
}

void appendStills(pugi::xml_node armature, const std::string& prefix, int count)
{
    for (int number = 1; number <= count; ++number)
        appendStill(armature, prefix + std::to_string(number));
}

// UNFINISHED: every pose, dance and expression is the rest pose.
void addAnimations(Bakery& bakery, DollSkeleton& skeleton)
{
    pugi::xml_document common;
    const auto doll = appendNamed(appendNamed(common, "skeleton", "ivelCommon"), "armature", "A_ivel");
    appendStills(doll, "a", 11);
    appendStills(doll, "d", 15);
    appendStills(doll, "c", 24);
    // The choreography needs dances that loop with an end mark, cheers that complete, and other poses that never do.
    for (pugi::xml_node animation : doll.children("animation")) {
        const std::string label = animation.attribute("name").value();
        setAttribute(animation, "duration", 2);
        setAttribute(animation, "loop", label == "a9" || label == "a10" ? "false" : "true");
        if (label.starts_with('d')) {
            const pugi::xml_node end = animation.append_child("event");
            setAttribute(end, "time", 2);
            setAttribute(end, "label", "end");
        }
    }
    bakery.assets().add("CharCommon", printXml(common));

    const auto eyes = skeleton.armature("Eyes");
    for (const char* label : {"e1", "e2", "ei4", "ef"})
        appendStill(eyes, label);
    appendStills(eyes, "c", 24);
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

    DollSkeleton skeleton = DollSkeleton::build(wardrobe, bakery.jobs());
    addAnimations(bakery, skeleton);
    bakery.assets().add("CharTextureS", printXml(skeleton.xml));
    thinToFit(skeleton.pictures);
    bakery.addAtlas(CHARACTER_ATLAS, {.texture = "CharTextureT", .description = "CharTextureX"});
    for (auto& [name, picture] : skeleton.pictures)
        bakery.addPicture(CHARACTER_ATLAS, std::move(picture));

    addThumbnails(bakery, Thumbnails::ofCells(wardrobe));
    for (const CategoryInfo& info : CATEGORIES) {
        const auto ids = info.ids();
        bakery.jobs().run("thumbnails", ids.size(), [&](std::size_t index) {
            addThumbnails(bakery, Thumbnails::ofItem(wardrobe, info.category, ids[index]));
        });
    }
}

} // namespace ivel::bake
