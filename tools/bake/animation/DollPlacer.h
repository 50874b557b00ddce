#pragma once

#include "bake/animation/Motion.h"
#include "bake/doll/Wardrobe.h"

namespace ivel::bake {

class Bakery;

/// Reads drawings, and draws a dressed and posed doll into each of their groups that has the attribute ivel:doll.
/// The wardrobe is opened only when a drawing asks for a doll. Any thread may ask.
class DollPlacer
{
public:
    explicit DollPlacer(const Bakery& bakery);

    Svg load(const Path& file);

private:
    void place(Svg& drawing, pugi::xml_node group);

    const Bakery& _bakery;
    std::mutex _opening;
    std::optional<Wardrobe> _wardrobe;
    std::vector<Motion> _motions;
};

} // namespace ivel::bake
