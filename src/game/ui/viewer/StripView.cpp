/*
 * Lays out a strip as one scrolling page: a header with four text lines, then the panels below
 * each other. The constructor builds the page once; show fills in the texts and rebuilds the panel
 * images, and clear takes those images away again. _stickers is a sibling above _panels, so
 * stickers scroll with the strip and stay when show or clear empties the panels. panelArea gives
 * the panels' places on the page, both to show and to StripComposer, which matches stickers to
 * panels by it.
 */
#include "game/ui/viewer/StripView.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Lang.h"

namespace ivel {
namespace {

constexpr Point PLACE{100, 10};
constexpr Rect VIEW{0, 0, 561, 420};

constexpr Rect FIRST_PANEL{27, 108, 507, 339};
constexpr float FIRST_FRAME_Y = 100;
constexpr float NUMBER_X = 20;
constexpr float PITCH = 345;

constexpr Rect NICK_AREA{60, 22, 230, 28};
constexpr Rect VOTES_AREA{294, 22, 116, 28};
constexpr Rect DATE_AREA{414, 22, 108, 28};
constexpr Rect TITLE_AREA{66, 58, 460, 36};
constexpr Rgb INK = 0x5B3348;

} // namespace

Rect StripView::panelArea(int panel)
{
    // Panel 0 begins at y 108, panel 1 at 453 and panel 2 at 798; with a height of 339 that leaves
    // a gap of 6 between them.
    return {FIRST_PANEL.x, FIRST_PANEL.y + PITCH * static_cast<float>(panel), FIRST_PANEL.width, FIRST_PANEL.height};
}

StripView::StripView()
{
    const auto page = std::make_shared<Sprite>();
    page->add<Image>(Assets::getCartoonView().getTexture("caViewTop0000"));

    const auto addLine = [&page](const Rect& area, HAlign align, bool japanese) {
        const TextFormat format{.font = japanese ? langFont() : "Verdana",
                                .size = japanese ? 12.f : 16.f,
                                .color = INK,
                                .bold = japanese,
                                .hAlign = align,
                                .wrap = false};
        return page->addAt<TextField>({area.x, area.y}, area.width, area.height, "", format);
    };
    const bool japanese = lang() == Lang::ja;
    // The date keeps the Verdana format even in Japanese, unlike the other three lines.
    _date = addLine(DATE_AREA, HAlign::Right, false);
    _nick = addLine(NICK_AREA, HAlign::Left, japanese);
    _votes = addLine(VOTES_AREA, HAlign::Centre, japanese);
    _title = addLine(TITLE_AREA, HAlign::Left, japanese);

    _panels = page->add<Sprite>();
    _stickers = page->add<Sprite>();
    setPosition(PLACE);
    initData(std::vector{page}, {.view = VIEW, .direction = COL, .clip = false});
}

void StripView::show(std::span<const Bitmap> panels, const Caption& caption)
{
    _nick->setText(caption.nick);
    _title->setText(caption.title);
    _date->setText(caption.date);
    _votes->setText(caption.votes);

    _panels->removeChildren();
    const TextureAtlas& atlas = Assets::getCartoonView();
    for (int i = 0; i < std::ssize(panels); ++i) {
        const float frameY = FIRST_FRAME_Y + PITCH * static_cast<float>(i);
        const Rect area = panelArea(i);
        _panels->addAt<Image>({0, frameY}, atlas.getTexture("caViewBody0000"));
        // The picture is stretched to the panel's area whatever its pixel size. Added between
        // frame and number, it lies over the first and under the second.
        _panels->addAt<Image>({area.x, area.y}, Texture::fromBitmap(panels[i]))->setSize(area.width, area.height);
        _panels->addAt<Image>({NUMBER_X, frameY}, atlas.getTexture("caViewNum", i));
    }
    update();
    init();
}

void StripView::setVotes(std::string votes)
{
    _votes->setText(std::move(votes));
}

void StripView::clear()
{
    destroy();
    _panels->removeChildren();
}

} // namespace ivel
