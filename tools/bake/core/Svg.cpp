/*
 * Holds an SVG as a pugixml tree and cuts, merges and restyles it until toPicture() writes it out
 * as text for drawing. Most of the work is keeping links whole: the ids that elements have are
 * compared with the ids that links name, and borrow() fetches what is missing. only() relies on
 * this to strip a copy down and bring back what the kept element needs, while embed() renames ids
 * first so that two drawings do not clash. Nodes are handles into the tree, so those from a const
 * Svg can still change it.
 */
#include "bake/core/Svg.h"

#include "bake/core/BakeError.h"
#include "bake/core/SvgLinks.h"
#include "bake/core/Text.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

namespace ivel::bake {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view EMPTY_DRAWING = R"(<svg xmlns="http://www.w3.org/2000/svg"/>)";

// What only() moves out of sight around the kept element. Other elements, such as defs, style and
// gradients, stay where they are.
constexpr std::array DRAWN_ELEMENTS = {"g"sv,    "path"sv,    "rect"sv,     "circle"sv, "ellipse"sv, "line"sv,
                                       "text"sv, "polygon"sv, "polyline"sv, "use"sv,    "svg"sv};

/// What an <svg> says of the document, as against the look that its content inherits.
constexpr std::array DOCUMENT_ATTRIBUTES = {"xmlns"sv, "width"sv, "height"sv, "viewBox"sv, "id"sv, "version"sv};

std::set<std::string> idsIn(const pugi::xml_node& node)
{
    std::set<std::string> ids;
    for (const auto& element : elementsOf(node)) {
        if (const auto id = element.attribute("id"))
            ids.insert(id.value());
    }
    return ids;
}

std::set<std::string> idsReferredToBy(const pugi::xml_node& node)
{
    std::set<std::string> ids;
    visitLinks(node, [&](const std::string& target) {
        if (target.starts_with('#'))
            ids.insert(target.substr(1));
    });
    return ids;
}

void declareNamespaces(pugi::xml_node root, const pugi::xml_node& otherRoot)
{
    // Copied nodes may use prefixes such as xlink that this root does not declare yet. One already
    // declared here is kept.
    for (const auto& attribute : otherRoot.attributes()) {
        if (std::string_view(attribute.name()).starts_with("xmlns:") && !root.attribute(attribute.name()))
            root.append_copy(attribute);
    }
}

} // namespace

Svg::Svg(pugi::xml_document document, Path source) : _document(std::move(document)), _source(std::move(source))
{
    if (root().name() != "svg"sv)
        throw BakeError(_source, "the root element is not <svg>");
}

Svg::Svg(const Box& view, Path source) : Svg(parse(EMPTY_DRAWING, std::move(source)))
{
    setView(view);
}

Svg::Svg(const Svg& other) : _source(other._source)
{
    // A pugixml document cannot be copy-constructed; reset() copies the tree.
    _document.reset(other._document);
}

Svg Svg::load(const Path& file)
{
    return loadWithImports(file);
}

Svg Svg::parse(std::string_view text, Path source)
{
    auto document = parseXml(text, source);
    return {std::move(document), std::move(source)};
}

pugi::xml_node Svg::find(std::string_view id) const
{
    return _document.find_node([id](const pugi::xml_node& node) { return node.attribute("id").value() == id; });
}

pugi::xml_node Svg::defs()
{
    const auto present = root().child("defs");
    return present ? present : root().prepend_child("defs");
}

Box Svg::view() const
{
    const auto viewBox = root().attribute("viewBox");
    if (!viewBox)
        return {0, 0, numberAttribute(root(), "width", 0, _source), numberAttribute(root(), "height", 0, _source)};

    // A word that is no number is dropped, so "0 0 auto 50" leaves three numbers and fails.
    std::vector<double> numbers;
    for (const auto& word : split(viewBox.value(), " ,")) {
        if (const auto number = parseNumber(word))
            numbers.push_back(*number);
    }
    if (numbers.size() != 4)
        throw BakeError(_source, "the viewBox is not four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Svg::setView(const Box& view)
{
    setAttribute(root(), "width", view.width);
    setAttribute(root(), "height", view.height);
    setAttribute(root(), "viewBox",
                 formatNumber(view.x) + " " + formatNumber(view.y) + " " + formatNumber(view.width) + " " +
                     formatNumber(view.height));
}

void Svg::addStyle(const std::string& css)
{
    root().append_child("style").text() = css.c_str();
}

void Svg::addBaseStyle(const std::string& css)
{
    // Several drawings may bring the same sheet along. A new one goes in front of the earlier
    // ones, so at equal specificity the one added first wins.
    const auto isSame = [&](const pugi::xml_node& style) { return css == style.text().get(); };
    const auto styles = root().children("style");
    if (std::none_of(styles.begin(), styles.end(), isSame))
        root().prepend_child("style").text() = css.c_str();
}

Svg Svg::only(std::string_view id) const
{
    Svg copy(*this);
    const auto kept = copy.find(id);
    if (!kept)
        throw BakeError(_source, "has no element \"" + std::string(id) + "\"");

    // The others are moved out of sight first, since the kept element may use them.
    auto store = copy.root().append_child("defs");
    // To keep b out of a group a that holds b and c, beside a path d, c is moved first, then d; a
    // stays with its transform. The siblings are gathered beforehand, because moving them would
    // upset the iteration.
    for (auto node = kept; node != copy.root(); node = node.parent()) {
        const auto range = node.parent().children();
        for (const auto& sibling : std::vector<pugi::xml_node>(range.begin(), range.end())) {
            if (sibling != node && std::ranges::count(DRAWN_ELEMENTS, std::string_view(sibling.name())) > 0)
                store.append_move(sibling);
        }
    }

    // Without what it does not use, a piece stays in the cache while the rest of its file is redrawn.
    Svg unused(view(), _source);
    for (const auto& child : store.children())
        unused.root().append_copy(child);
    copy.root().remove_child(store);
    // Style sheets reach the whole document, so one inside a removed group may still shape the
    // kept element. They go back before the missing ids are counted, as their rules can hold links
    // too.
    for (const auto& style : unused.root().select_nodes("//style"))
        copy.addBaseStyle(style.node().text().get());
    for (const auto& missing : copy.missingIds())
        copy.borrow(unused, missing);
    return copy;
}

void Svg::prefixIds(const std::string& prefix)
{
    // Collected before the renaming. A link to an id that no element has is left alone and stays
    // missing under its own name.
    const auto ids = idsIn(root());
    visitLinks(root(), [&](std::string& target) {
        if (target.starts_with('#') && ids.contains(target.substr(1)))
            target.insert(1, prefix);
    });
    for (const auto& element : elementsOf(root())) {
        if (auto id = element.attribute("id"))
            id = (prefix + id.value()).c_str();
    }
}

std::vector<std::string> Svg::missingIds() const
{
    std::vector<std::string> missing;
    std::ranges::set_difference(idsReferredToBy(root()), idsIn(root()), std::back_inserter(missing));
    return missing;
}

void Svg::borrow(const Svg& other, const std::string& id)
{
    const auto original = other.find(id);
    // An id that is present already ends the recursion. A copy is in place before its own links
    // are followed, so two elements that refer to each other are copied once. An id unknown to the
    // other drawing is passed over and stays missing.
    if (!original || find(id))
        return;
    declareNamespaces(root(), other.root());
    for (const auto& needed : idsReferredToBy(defs().append_copy(original)))
        borrow(other, needed);
}

pugi::xml_node Svg::embed(pugi::xml_node parent, Svg other, const std::string& prefix)
{
    other.prefixIds(prefix);
    declareNamespaces(root(), other.root());

    auto group = parent.append_child("g");
    // A root with width="10" and fill="red" becomes a group with fill="red". The viewBox is left
    // behind, so the content is neither shifted nor scaled here.
    for (const auto& attribute : other.root().attributes()) {
        const std::string_view name = attribute.name();
        if (name.find(':') == std::string_view::npos && std::ranges::count(DOCUMENT_ATTRIBUTES, name) == 0)
            group.append_copy(attribute);
    }
    for (const auto& child : other.root().children())
        group.append_copy(child);
    return group;
}

std::string Svg::text() const
{
    std::ostringstream stream;
    // Raw, since added line breaks and indents would end up inside texts and in the cache key.
    root().print(stream, "", pugi::format_raw);
    return stream.str();
}

Picture Svg::toPicture(std::string name, double density) const
{
    const Box box = view();
    // With a viewBox of 100 by 50 and neither width nor height, the picture has that size; a width
    // of 200 and a height of 100 double it.
    const double width = numberAttribute(root(), "width", box.width, _source);
    const double height = numberAttribute(root(), "height", box.height, _source);
    if (width <= 0 || height <= 0 || density <= 0)
        throw BakeError(_source, "needs a width, a height and a density above zero");
    return {std::move(name), _source, text(), width, height, density};
}

} // namespace ivel::bake
