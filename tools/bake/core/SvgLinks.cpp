/*
 * Folds an SVG and the files it refers to into one drawing, and finds the links for this and for
 * other edits. load() parses a file, inlines its style imports, and points each outside link at a
 * prefixed local id while noting which file and element it wants. Each wanted file is then loaded
 * the same way, turned into a library with the same prefix, and the wanted elements are borrowed
 * from it. The chain of files being read goes down with the recursion, so that a circle is found.
 */
#include "bake/core/SvgLinks.h"

#include "bake/core/BakeError.h"
#include "bake/core/Text.h"

#include <algorithm>
#include <map>
#include <set>

namespace ivel::bake {

namespace {

using Visitor = std::function<void(std::string&)>;

/// The files being read, outermost first.
using Chain = std::vector<Path>;

bool isHref(std::string_view attribute)
{
    return attribute == "href" || attribute == "xlink:href";
}

std::string unquoted(std::string_view text)
{
    const auto pieces = split(text, "\"'");
    return pieces.empty() ? std::string() : pieces.front();
}

std::string visitUrls(std::string text, const Visitor& visit)
{
    constexpr std::string_view OPENING = "url(";
    for (auto start = text.find(OPENING); start != std::string::npos; start = text.find(OPENING, start)) {
        start += OPENING.size();
        const auto length = std::min(text.find(')', start), text.size()) - start;
        std::string target = unquoted(text.substr(start, length));
        visit(target);
        // The quotes are gone from here on: url('#a') comes back as url(#a). The search goes on
        // from the new target.
        text.replace(start, length, target);
    }
    return text;
}

Path locate(const std::string& relative, const Chain& chain)
{
    // Normalised, so that one file reached by two routes compares equal in the chain and in
    // load()'s map.
    Path file = (chain.back().parent_path() / relative).lexically_normal();
    if (!std::filesystem::is_regular_file(file))
        throw BakeError(chain.back(), "refers to \"" + relative + "\", which does not exist");
    if (std::ranges::count(chain, file) > 0)
        throw BakeError(chain.back(), "refers to \"" + relative + "\", which leads back to it");
    return file;
}

// By value, so that each branch has its own chain: two neighbours may use the same file, but a
// file may not lead to itself.
Chain extended(Chain chain, const Path& file)
{
    chain.push_back(file);
    return chain;
}

std::string withImportedRules(std::string css, const Chain& chain)
{
    constexpr std::string_view KEYWORD = "@import";
    for (auto start = css.find(KEYWORD); start != std::string::npos; start = css.find(KEYWORD, start)) {
        const auto end = std::min(css.find(';', start), css.size());
        // Both @import "a.css" and @import url("a.css") have the file's name as their last word.
        const auto words = split(css.substr(start, end - start), "()\"'");
        const Path file = locate(words.back(), chain);
        // The inserted rules hold no @import any more, so the search can resume at the same place.
        css.replace(start, end + 1 - start, withImportedRules(readFile(file), extended(chain, file)));
    }
    return css;
}

/// Names a file by its last two steps, which are the same in every checkout.
std::string prefixFor(const Path& file)
{
    // art/hero/body.svg gives hero_body_.
    return file.parent_path().filename().string() + "_" + file.stem().string() + "_";
}

constexpr const char* WHOLE_DRAWING = "whole-drawing";

/// Turns the root into a symbol, so that the whole drawing can be used like any of its elements.
Svg asLibrary(const Svg& drawing)
{
    Svg library(drawing.view(), drawing.source());
    auto symbol = library.root().append_child("symbol");
    setAttribute(symbol, "id", WHOLE_DRAWING);
    symbol.append_copy(library.root().attribute("viewBox"));
    // No prefix yet, since prefixIds() renames the symbol and the content together.
    library.embed(symbol, drawing, "");
    library.prefixIds(prefixFor(drawing.source()));
    return library;
}

Svg load(const Chain& chain)
{
    Svg svg = Svg::parse(readFile(chain.back()), chain.back());
    // Done before the links are visited, so that those in imported rules are seen too. An image
    // becomes a use, which can show a symbol.
    for (auto element : elementsOf(svg.root())) {
        const std::string_view name = element.name();
        if (name == "style")
            element.text() = withImportedRules(element.text().get(), chain).c_str();
        else if (name == "image")
            element.set_name("use");
    }

    std::map<Path, std::set<std::string>> wanted;
    visitLinks(svg.root(), [&](std::string& target) {
        if (target.starts_with('#'))
            return;
        if (target.starts_with("data:"))
            throw BakeError(svg.source(), "holds a raster; sources are drawn, not pasted");
        const auto hash = target.find('#');
        const Path file = locate(target.substr(0, hash), chain);
        const std::string id = hash == std::string::npos ? WHOLE_DRAWING : target.substr(hash + 1);
        wanted[file].insert(id);
        // A link to ../hero/body.svg#arm becomes #hero_body_arm; without the #arm it becomes
        // #hero_body_whole-drawing.
        target = "#" + prefixFor(file) + id;
    });

    for (const auto& [file, ids] : wanted) {
        const Svg library = asLibrary(load(extended(chain, file)));
        for (const auto& id : ids) {
            // Asked here because borrow() passes over an unknown id in silence.
            if (!library.find(prefixFor(file) + id))
                throw BakeError(svg.source(), file.filename().string() + " has no element \"" + id + "\"");
            svg.borrow(library, prefixFor(file) + id);
        }
        // The symbol of the whole drawing carries its style elements along; single elements come
        // without them.
        if (ids.contains(WHOLE_DRAWING))
            continue;
        for (const auto& style : library.root().select_nodes("//style"))
            svg.addBaseStyle(style.node().text().get());
    }
    return svg;
}

} // namespace

void visitLinks(const pugi::xml_node& node, const Visitor& visit)
{
    // An href is passed whole, a url() without its brackets and quotes. The link is written back
    // even if the visitor leaves it as it is.
    for (auto element : elementsOf(node)) {
        if (std::string_view(element.name()) == "style")
            element.text() = visitUrls(element.text().get(), visit).c_str();

        for (auto attribute : element.attributes()) {
            if (isHref(attribute.name())) {
                std::string target = attribute.value();
                visit(target);
                attribute = target.c_str();
            } else if (std::string_view(attribute.value()).find("url(") != std::string_view::npos) {
                attribute = visitUrls(attribute.value(), visit).c_str();
            }
        }
    }
}

Svg loadWithImports(const Path& file)
{
    // locate() compares normalised paths, so the first one has to be normalised too.
    return load({file.lexically_normal()});
}

} // namespace ivel::bake
