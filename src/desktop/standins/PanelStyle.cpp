/*
 * Draws and measures the parts that the phone's panels are built from. Boxes are painted pixel by
 * pixel into a bitmap, and the buttons and the sample tag are such boxes with a text field on top.
 */
#include "desktop/standins/PanelStyle.h"

#include "engine/text/TextField.h"
#include "game/Lang.h"

namespace ivel::desktop::style {

namespace {

constexpr float DENSITY = 2;

/// A text field keeps a margin, and shrinks a text that fills it to the brim.
constexpr Point TEXT_SLACK{8, 8};

constexpr float LABEL_SIZE = 17;
constexpr float LABEL_INSET = 10;
constexpr Point MARK_SIZE{84, 24};
constexpr float MARK_TEXT_SIZE = 12;

} // namespace

Texture roundedBox(Point size, float radius, Rgb color)
{
    Bitmap picture(static_cast<int>(size.x * DENSITY), static_cast<int>(size.y * DENSITY));
    const float reach = radius * DENSITY;
    // How far a pixel's centre lies inside the corner zone along one axis, or 0 beyond that zone.
    // With a reach of 24, pixel 0 gives 23.5 and pixel 24 gives 0.
    const auto beyondCore = [reach](int at, int length) {
        const float fromEdge = static_cast<float>(std::min(at, length - 1 - at)) + 0.5F;
        return std::max(reach - fromEdge, 0.F);
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Point outward{beyondCore(x, picture.width()), beyondCore(y, picture.height())};
            // The last value falls from 1 to 0 over one pixel at the rim, which smooths the curve.
            picture.at(x, y) = Pixel::of(color, reach + 0.5F - outward.length());
        }
    }
    return Texture::fromBitmap(std::move(picture), DENSITY);
}

TextFormat text(float size, Rgb color, bool bold)
{
    return {.font = "null", .size = size, .color = color, .bold = bold};
}

Point measure(const std::string& words, const TextFormat& format, Point limit)
{
    // Laid out in a field as large as the limit, so that long words wrap there. With a limit of
    // 620, a text 300 wide gives 308, and one 616 wide gives 620.
    const Rect extent = TextField(limit.x, limit.y, words, format).layout().bounds();
    return {std::min(extent.width + TEXT_SLACK.x, limit.x), std::min(extent.height + TEXT_SLACK.y, limit.y)};
}

std::shared_ptr<Button> button(const std::string& label, Point size, bool highlighted)
{
    // A radius of half the height makes the ends semicircles. A button of 124 x 42 gets a radius
    // of 21 and leaves 104 for its label.
    auto pill = std::make_shared<Button>(roundedBox(size, size.y / 2, highlighted ? ACCENT : PALE_ACCENT));
    const TextFormat format = text(LABEL_SIZE, highlighted ? WHITE : ACCENT, true);
    pill->contents().addAt<TextField>({LABEL_INSET, 0}, size.x - 2 * LABEL_INSET, size.y, label, format);
    return pill;
}

std::shared_ptr<Sprite> sampleMark()
{
    auto mark = std::make_shared<Sprite>();
    mark->add<Image>(roundedBox(MARK_SIZE, MARK_SIZE.y / 2, MARK));
    mark->add<TextField>(MARK_SIZE.x, MARK_SIZE.y, byLang("샘플", "サンプル", "SAMPLE"),
                         text(MARK_TEXT_SIZE, INK, true));
    mark->centrePivot();
    return mark;
}

std::string closeLabel()
{
    return byLang("닫기", "閉じる", "Close");
}

} // namespace ivel::desktop::style
