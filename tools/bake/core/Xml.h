#pragma once

// What the stages need of XML beyond pugixml itself.

#include "bake/core/Files.h"

#include <pugixml.hpp>

namespace ivel::bake {

/// A fault is thrown with the source's name and the line.
pugi::xml_document parseXml(std::string_view text, const Path& source);
pugi::xml_document loadXml(const Path& file);

/// Indented, for descriptions that a person may want to read.
std::string printXml(const pugi::xml_node& node);

/// The node itself and every element below it, in document order.
std::vector<pugi::xml_node> elementsOf(const pugi::xml_node& node);

/// Adds the attribute if it is missing.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value);
void setAttribute(pugi::xml_node node, const char* name, double value);

/// The attribute's value, or the fallback without it. A value that is no number is thrown as the source's fault.
double numberAttribute(const pugi::xml_node& node, const char* name, double fallback, const Path& source);

void addClass(pugi::xml_node node, const std::string& names);

/// Puts a new group in the node's place, and the node into it.
pugi::xml_node wrapInGroup(pugi::xml_node node);

} // namespace ivel::bake
