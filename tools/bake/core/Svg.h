#pragma once

#include "bake/core/Picture.h"
#include "bake/core/Xml.h"

namespace ivel::bake {

/// An SVG document that stages cut, restyle and combine before it is drawn. Copies are independent.
class Svg
{
public:
    /// An empty drawing that shows the box. The source is the file that faults are blamed on.
    Svg(const Box& view, Path source);

    /// Reads a file and takes in all that it refers to: @import in style sheets, href="other.svg#id",
    /// url(other.svg#id), and <image href="other.svg">.
    static Svg load(const Path& file);

    /// Takes the text as it is.
    static Svg parse(std::string_view text, Path source);

    Svg(const Svg& other);
    Svg(Svg&&) = default;
    Svg& operator=(Svg&&) = default;

    const Path& source() const { return _source; }
    pugi::xml_node root() const { return _document.document_element(); }

    /// Null if no element has the id.
    pugi::xml_node find(std::string_view id) const;

    /// The first <defs>, made if there is none.
    pugi::xml_node defs();

    /// The viewBox or, without one, the width and height.
    Box view() const;

    /// Shows the box, at one stage unit to a unit of the drawing.
    void setView(const Box& view);

    /// Adds rules that win over the present ones of the same specificity.
    void addStyle(const std::string& css);

    /// Adds rules that yield to the present ones of the same specificity, unless they are here already.
    void addBaseStyle(const std::string& css);

    /// A copy that draws only this element, still within its ancestors' transforms and styles.
    Svg only(std::string_view id) const;

    /// Renames every id and reference, so that the content can stand beside another drawing's.
    void prefixIds(const std::string& prefix);

    /// The ids that are referred to but that no element has.
    std::vector<std::string> missingIds() const;

    /// Copies an element of another drawing into the definitions, with all that it refers to.
    void borrow(const Svg& other, const std::string& id);

    /// Copies another drawing's content into a new group under the parent, with its ids prefixed.
    pugi::xml_node embed(pugi::xml_node parent, Svg other, const std::string& prefix);

    std::string text() const;
    Picture toPicture(std::string name, double density = DEFAULT_DENSITY) const;

private:
    Svg(pugi::xml_document document, Path source);

    pugi::xml_document _document;
    Path _source;
};

} // namespace ivel::bake
