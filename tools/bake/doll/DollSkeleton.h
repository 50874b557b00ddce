#pragma once

#include "bake/doll/Wardrobe.h"

namespace ivel::bake {

class Jobs;

/// The armature "A_ivel" with all its child armatures and their item labels, and the pictures they show.
/// Every label exists, whether or not its item has been drawn. The poses and the expressions are not here.
struct DollSkeleton
{
    pugi::xml_document xml;
    std::map<std::string, Picture> pictures;

    static DollSkeleton build(const Wardrobe& wardrobe, Jobs& jobs);

    pugi::xml_node armature(const char* name) const
    {
        return xml.document_element().find_child_by_attribute("name", name);
    }
};

/// Appends an element that has a name.
pugi::xml_node appendNamed(pugi::xml_node parent, const char* element, const std::string& name);

/// Appends a label without duration.
pugi::xml_node appendStill(pugi::xml_node armature, const std::string& label);

} // namespace ivel::bake
