/*
 * Expands one SVG drawing into the pictures it stands for. framesOf reads the frame list from the
 * root and works out a name and a set of style classes for each frame. variantOf takes the drawing
 * by value, so the changes for one frame are made on its own object, and there it marks the root,
 * hides elements and swaps words. Only then is the variant turned into a picture.
 */
#include "bake/screens/Frames.h"

#include "bake/core/Text.h"

#include <algorithm>

namespace ivel::bake {

namespace {

// Without ivel:only an element belongs to every frame. With it, one class in common is enough, and
// a frame without classes hides it.
bool belongsTo(const pugi::xml_node& element, const std::vector<std::string>& classes)
{
    const auto only = element.attribute("ivel:only");
    const auto owners = split(only.value());
    return !only || std::ranges::find_first_of(owners, classes) != owners.end();
}

// Later writes win: ivel:echo puts in the last class name, then words given for a class replace
// it. If two classes of a frame both have words, the later class decides.
void chooseWords(pugi::xml_node element, const std::vector<std::string>& classes)
{
    if (element.attribute("ivel:echo") && !classes.empty())
        element.text() = classes.back().c_str();
    for (const auto& name : classes) {
        if (const auto words = element.attribute(("ivel:" + name).c_str()))
            element.text() = words.value();
    }
}

} // namespace

Svg variantOf(Svg drawing, const std::vector<std::string>& classes)
{
    for (const auto& name : classes)
        addClass(drawing.root(), name);
    for (const auto& element : elementsOf(drawing.root())) {
        if (!belongsTo(element, classes))
            setAttribute(element, "style", "display:none");
        else if (element.name() == std::string_view("text") || element.name() == std::string_view("tspan"))
            chooseWords(element, classes);
    }
    return drawing;
}

std::vector<Picture> framesOf(const Svg& drawing)
{
    const auto root = drawing.root();
    const std::string stem = drawing.source().stem();
    const std::string family = root.attribute("ivel:name").as_string(stem.c_str());
    const double density = numberAttribute(root, "ivel:density", DEFAULT_DENSITY, drawing.source());
    int number = static_cast<int>(numberAttribute(root, "ivel:first", 0, drawing.source()));

    std::vector<Picture> frames;
    for (const std::string& frame : split(root.attribute("ivel:frames").as_string("+"))) {
        const auto equals = frame.find('=');
        const bool named = equals != std::string::npos;
        // Only unnamed frames use up a number. In a drawing door.svg the frames "a", "x=b" and "c"
        // become door0000, x and door0001.
        const std::string name = named ? frame.substr(0, equals) : frameName(family, number++);
        const auto classes = split(named ? frame.substr(equals + 1) : frame, "+");
        frames.push_back(variantOf(drawing, classes).toPicture(name, density));
    }
    return frames;
}

} // namespace ivel::bake
