/*
 * Cuts the drawings' groups into pictures of one atlas and joins the skeleton files into one
 * document that hangs those pictures on bones. Cutting a part also records its corner, which is
 * later written as x and y on each image of the same name. All drawings are cut before the first
 * skeleton is read, since an image may name a part from any of them.
 */
#include "bake/armatures/SmallArmatures.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/core/Svg.h"
#include "bake/core/Text.h"

namespace ivel::bake {

namespace {

constexpr const char* ATLAS = "etc";

/// Where a part's frame begins, seen from the point that the part turns about.
struct Corner
{
    double x = 0;
    double y = 0;
};

using Corners = std::map<std::string, Corner>;

/// A part's frame is its whole page; the atlas trims it.
Corner cornerOf(const Svg& page, const pugi::xml_node& part)
{
    // "translate(40 60)" falls into "translate", "40" and "60". On a page whose view begins at 0,
    // 0 the corner is then -40, -60. Any other transform, even a translate with one number, is
    // refused.
    const std::vector<std::string> words = split(part.attribute("transform").value(), "(), ");
    if (words.size() == 3 && words[0] == "translate") {
        const std::optional<double> x = parseNumber(words[1]);
        const std::optional<double> y = parseNumber(words[2]);
        if (x && y)
            return {page.view().x - *x, page.view().y - *y};
    }
    throw BakeError(page.source(), std::string(part.attribute("id").value()) + " needs transform=\"translate(x y)\"");
}

void cutParts(Bakery& bakery, const Svg& page, Corners& corners)
{
    for (const pugi::xml_node part : page.root().children("g")) {
        const std::string name = part.attribute("id").value();
        // The corners are shared by all drawings, so a name must be unique across the whole
        // folder. emplace leaves the earlier part in place and reports the clash.
        if (!corners.emplace(name, cornerOf(page, part)).second)
            throw BakeError(page.source(), "there is already a part \"" + name + "\"");
        bakery.addPicture(ATLAS, page.only(name).toPicture(name));
    }
}

void placeImages(const pugi::xml_node& armature, const Corners& corners, const Path& file)
{
    for (const pugi::xml_node slot : armature.children("slot")) {
        for (const pugi::xml_node image : slot.children("image")) {
            const std::string name = image.attribute("name").value();
            const auto corner = corners.find(name);
            if (corner == corners.end())
                throw BakeError(file, "no drawing has a part \"" + name + "\"");
            // A node is a handle, so this changes the document although the variable is const.
            setAttribute(image, "x", corner->second.x);
            setAttribute(image, "y", corner->second.y);
        }
    }
}

} // namespace

void bakeSmallArmatures(Bakery& bakery)
{
    const Path folder = bakery.art() / "armatures";
    bakery.addAtlas(ATLAS, {"EtcTextureT", "EtcTextureX", DEFAULT_DENSITY, TextureFormat::Dxt5});

    Corners corners;
    for (const Path& file : listFiles(folder, ".svg"))
        cutParts(bakery, Svg::load(file), corners);

    pugi::xml_document document;
    pugi::xml_node skeleton = document.append_child("skeleton");
    setAttribute(skeleton, "name", "etc");
    for (const Path& file : listFiles(folder, ".xml")) {
        // The armatures are handles into this document, so it must live until the loop has copied
        // them. The corners are written to the copies.
        const pugi::xml_document source = loadXml(file);
        for (const pugi::xml_node armature : source.document_element().children("armature"))
            placeImages(skeleton.append_copy(armature), corners, file);
    }
    bakery.assets().add("EtcTextureS", printXml(document));
}

} // namespace ivel::bake
