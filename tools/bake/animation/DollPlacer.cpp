/*
 * Loads a drawing and has a doll painted into each element that carries ivel:doll, with outfit,
 * pose and density taken from the element's attributes. The wardrobe and the motions are loaded
 * once, at the first doll, and shared by all later calls.
 */
#include "bake/animation/DollPlacer.h"

#include "bake/animation/MotionFiles.h"
#include "bake/animation/Poser.h"
#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/core/Text.h"

namespace ivel::bake {

namespace {

Outfit outfitOf(std::string_view settings)
{
    Outfit outfit;
    for (const std::string& setting : split(settings)) {
        const auto sides = split(setting, "=");
        if (sides.size() != 2 || !outfit.set(sides[0], sides[1]))
            throw std::invalid_argument("\"" + setting + "\" is nothing that a doll can wear");
    }
    return outfit;
}

Pose poseOf(pugi::xml_node group, const Rig& rig, const std::vector<Motion>& motions)
{
    // "a1 2.5" means beat 2.5 of the motion a1; a label alone means beat 0. Without ivel:face no
    // separate face motion is passed on.
    const auto words = split(group.attribute("ivel:pose").as_string("a1"));
    const auto beat = words.size() == 2 ? parseNumber(words[1]) : 0.0;
    if (words.empty() || words.size() > 2 || !beat)
        throw std::invalid_argument("ivel:pose takes a label and a beat");
    const auto face = group.attribute("ivel:face");
    return poseAt(rig, findMotion(motions, words[0]), *beat, face ? &findMotion(motions, face.value()) : nullptr);
}

} // namespace

DollPlacer::DollPlacer(const Bakery& bakery) : _bakery(bakery) {}

Svg DollPlacer::load(const Path& file)
{
    Svg drawing = Svg::load(file);
    for (const auto& element : elementsOf(drawing.root())) {
        try {
            if (element.attribute("ivel:doll"))
                place(drawing, element);
        } catch (const std::invalid_argument& fault) {
            // The helpers that read the attributes do not know the file, so its name is added
            // here.
            throw BakeError(file, fault.what());
        }
    }
    return drawing;
}

void DollPlacer::place(Svg& drawing, pugi::xml_node group)
{
    // The motions are filled last, so finding them there means that the wardrobe is ready too. If
    // loading them throws, the next call tries again with the wardrobe already open. After this
    // block both are only read, which needs no lock.
    if (const std::lock_guard lock(_opening); _motions.empty()) {
        if (!_wardrobe)
            _wardrobe.emplace(_bakery.art(), _bakery.cache());
        _motions = loadMotions(_bakery.art(), _wardrobe->rig());
    }
    const DollPainter painter{*_wardrobe, outfitOf(group.attribute("ivel:doll").value()),
                              poseOf(group, _wardrobe->rig(), _motions),
                              numberAttribute(group, "ivel:density", DEFAULT_DENSITY, drawing.source())};
    painter.drawInto(drawing, group);
}

} // namespace ivel::bake
