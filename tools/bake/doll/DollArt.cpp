#include "bake/doll/DollArt.h"

#include "bake/core/Bakery.h"
#include "bake/doll/DollSkeleton.h"
#include "bake/doll/Thumbnails.h"

namespace ivel::bake {

namespace {

constexpr const char* CHARACTER_ATLAS = "characters";
constexpr const char* HUB_ATLAS = "HUBNAME";
constexpr const char* LEVEL_ATLAS = "EXTNAME";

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
