/*
 * Reads XML with faults reported by source and line, and edits the tree through pugixml's node
 * handles, which are passed by value yet change the document they point into.
 */
#include "bake/core/Xml.h"

#include "bake/core/BakeError.h"
#include "bake/core/Text.h"

#include <algorithm>
#include <sstream>

namespace ivel::bake {

namespace {

void collectElements(const pugi::xml_node& node, std::vector<pugi::xml_node>& elements)
{
    // A document node is no element, so passing a whole document yields only what is in it.
    if (node.type() == pugi::node_element)
        elements.push_back(node);
    for (const auto& child : node.children())
        collectElements(child, elements);
}

} // namespace

pugi::xml_document parseXml(std::string_view text, const Path& source)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw BakeError(source, "line " + std::to_string(line) + ": " + result.description());
    }
    return document;
}

pugi::xml_document loadXml(const Path& file)
{
    return parseXml(readFile(file), file);
}

std::string printXml(const pugi::xml_node& node)
{
    std::ostringstream stream;
    node.print(stream, "  ");
    return stream.str();
}

std::vector<pugi::xml_node> elementsOf(const pugi::xml_node& node)
{
    std::vector<pugi::xml_node> elements;
    collectElements(node, elements);
    return elements;
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value)
{
    auto attribute = node.attribute(name);
    (attribute ? attribute : node.append_attribute(name)).set_value(value.c_str());
}

void setAttribute(pugi::xml_node node, const char* name, double value)
{
    setAttribute(node, name, formatNumber(value));
}

double numberAttribute(const pugi::xml_node& node, const char* name, double fallback, const Path& source)
{
    const auto attribute = node.attribute(name);
    if (!attribute)
        return fallback;
    // Only a missing attribute takes the fallback; an empty one or "12px" goes on to the throw.
    if (const auto number = parseNumber(attribute.value()))
        return *number;
    throw BakeError(source, std::string(name) + "=\"" + attribute.value() + "\" of <" + node.name() +
                                "> is not a plain number");
}

void addClass(pugi::xml_node node, const std::string& names)
{
    const std::string present = node.attribute("class").value();
    setAttribute(node, "class", present.empty() ? names : present + " " + names);
}

pugi::xml_node wrapInGroup(pugi::xml_node node)
{
    // The group goes in first, while the node still marks the place; moving the node then leaves
    // its handle valid.
    auto group = node.parent().insert_child_before("g", node);
    group.append_move(node);
    return group;
}

} // namespace ivel::bake
