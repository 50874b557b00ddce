/*
 * Draws a picture's SVG with librsvg and cairo and turns the result into straight RGBA pixels.
 * rasterise() works on its own parsed copy: it first shrinks fitted texts and wraps certain uses,
 * then stretches the drawing to whole pixels, renders it into the bitmap and straightens that in
 * place. The overloads with a cache store the PNG under keyOf(), which is made from the picture
 * alone, before these edits.
 */
#include "bake/core/Raster.h"

#include "bake/core/BakeError.h"
#include "bake/core/Codecs.h"
#include "bake/core/Svg.h"
#include "bake/core/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <librsvg/rsvg.h>

namespace ivel::bake {

namespace {

/// How far above the baseline the middle of a capital lies, in font sizes.
constexpr double LETTER_MIDDLE = 0.35;
constexpr double DEFAULT_FONT_SIZE = 16;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(const Path& source, GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw BakeError(source, error ? error->message : "cannot be drawn");
}

Handle open(const Svg& svg)
{
    // librsvg reads text, not the tree, so the drawing is written out anew and shows the edits
    // made so far.
    const std::string text = svg.text();
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    if (!handle)
        fail(svg.source(), error);
    return handle;
}

double inkWidth(const Svg& svg, const pugi::xml_node& element)
{
    // librsvg looks elements up by id. The offset in the parsed text differs from element to
    // element, so it makes a distinct one.
    if (!element.attribute("id"))
        setAttribute(element, "id", "fitted-" + std::to_string(element.offset_debug()));
    const std::string link = std::string("#") + element.attribute("id").value();

    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_element(open(svg).get(), link.c_str(), &ink, nullptr, &error))
        fail(svg.source(), error);
    return ink.width;
}

void shrinkToFit(const Svg& svg, pugi::xml_node text)
{
    const auto number = [&](const char* name, double fallback) {
        return numberAttribute(text, name, fallback, svg.source());
    };
    const std::string placement = text.attribute("transform").value();
    // Taken off before measuring, so that the width is in the text's own units, and put back in
    // front of the shrinking matrix.
    text.remove_attribute("transform");

    // Evenly, because librsvg misplaces anchored text that is scaled more one way than the other.
    const double scale = std::min(1.0, number("ivel:fit", 0) / inkWidth(svg, text));
    // The matrix shrinks about a fixed point: the anchor's x, at the height of a capital's middle.
    // With a fit of 80, ink of 100 and x at 50, the scale is 0.8 and the shift 10, so 50 goes to
    // 40 + 10 and stays.
    const double x = number("x", 0);
    const double y = number("y", 0) - LETTER_MIDDLE * number("font-size", DEFAULT_FONT_SIZE);
    setAttribute(text, "transform",
                 placement + " matrix(" + formatNumber(scale) + " 0 0 " + formatNumber(scale) + " " +
                     formatNumber(x * (1 - scale)) + " " + formatNumber(y * (1 - scale)) + ")");
}

/// Percentages in a symbol without a viewBox are shares of the size that it is used at, but librsvg takes them as
/// shares of the whole drawing unless the use has a viewport of its own.
void giveOwnViewport(const Svg& svg, pugi::xml_node use)
{
    const std::string_view link = use.attribute("href").value();
    const auto target = link.starts_with('#') ? svg.find(link.substr(1)) : pugi::xml_node();
    if (target.name() != std::string_view("symbol") || target.attribute("viewBox") || !use.attribute("width"))
        return;

    // For a use of 40 by 20 at (10, 5), the svg element between group and use lies at that place
    // with the viewBox 0 0 40 20, so 50% of the width within is 20.
    auto group = wrapInGroup(use);
    auto viewport = wrapInGroup(use);
    viewport.set_name("svg");
    setAttribute(viewport, "overflow", "visible");
    setAttribute(viewport, "viewBox",
                 std::string("0 0 ") + use.attribute("width").value() + " " + use.attribute("height").value());
    for (const char* name : {"transform", "x", "y", "width", "height"}) {
        (name == std::string_view("transform") ? group : viewport).append_copy(use.attribute(name));
        use.remove_attribute(name);
    }
}

/// Cairo's pixels are premultiplied ARGB words.
void straighten(Pixel& pixel)
{
    std::uint32_t argb = 0;
    std::memcpy(&argb, &pixel, sizeof argb);
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return;
    // Half of alpha is added to round: 64 at an alpha of 128 becomes (16320 + 64) / 128 = 128.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
    };
    pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

int pixelsAlong(double units, const Picture& picture)
{
    // 30.3 units at density 2 are 60.6 and become 61; 0.1 units still get one pixel.
    const double pixels = std::max(1.0, std::round(units * picture.density));
    if (pixels > MAX_TEXTURE_SIDE)
        throw BakeError(picture.source, picture.name + " is too large for a texture; lower its density");
    return static_cast<int>(pixels);
}

} // namespace

Key keyOf(const Picture& picture)
{
    // Name, source and trim are left out, as they do not alter the pixels. A change in how
    // rasterise() draws alters the key only through this leading text.
    Key key("raster 3, librsvg " LIBRSVG_VERSION);
    key.add(picture.svg).add(picture.width).add(picture.height).add(picture.density);
    return key;
}

Bitmap rasterise(const Picture& picture)
{
    Svg svg = Svg::parse(picture.svg, picture.source);
    // Writes out a viewBox where only width and height were given. Without it, the pixel sizes set
    // below would enlarge the frame but not the content.
    svg.setView(svg.view());
    for (const auto& element : elementsOf(svg.root())) {
        if (element.attribute("ivel:fit"))
            shrinkToFit(svg, element);
        else if (element.name() == std::string_view("use"))
            giveOwnViewport(svg, element);
    }

    // The frame is filled exactly, so that a size that falls between two pixels leaves no half-covered edge.
    Bitmap bitmap(pixelsAlong(picture.width, picture), pixelsAlong(picture.height, picture));
    setAttribute(svg.root(), "width", bitmap.width());
    setAttribute(svg.root(), "height", bitmap.height());
    setAttribute(svg.root(), "preserveAspectRatio", "none");

    // Cairo draws straight into the bitmap's memory, which has to stay in place until the surface
    // is done. The row length counts on pixels of four bytes.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                            bitmap.width() * static_cast<int>(sizeof(Pixel))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(open(svg).get(), cairo.get(), &viewport, &error))
        fail(picture.source, error);
    // Cairo may hold back drawing until it is flushed, and the pixels are read directly next.
    cairo_surface_flush(surface.get());

    std::ranges::for_each(bitmap.pixels(), straighten);
    return bitmap;
}

Bytes rasteriseToPng(const Picture& picture, const Cache& cache)
{
    return cache.fetch(keyOf(picture), [&] { return encodePng(rasterise(picture)); });
}

Bitmap rasterise(const Picture& picture, const Cache& cache)
{
    return decodePng(rasteriseToPng(picture, cache));
}

} // namespace ivel::bake
