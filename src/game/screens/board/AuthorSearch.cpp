/*
 * Lays an invisible veil over the whole stage with the search bubble on top. The bubble is made
 * once; open() only moves it, fills in the nick and shows it, and the veil or the search button
 * hides it again.
 */
#include "game/screens/board/AuthorSearch.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/StageSize.h"
#include "game/util/Tap.h"

namespace ivel {

namespace {

constexpr float BUBBLE_X = 258;
constexpr Point BUTTON_PLACE{27, 66};
constexpr Rect NICK_LINE{20, 30, 200, 32};
constexpr Rgb NICK_COLOUR = 0x5E2C7A;

} // namespace

AuthorSearch::AuthorSearch(std::function<void()> onSearch)
{
    setVisible(false);
    const auto veil = add<Quad>(STAGE_WIDTH, STAGE_HEIGHT);
    // Transparent but still visible to touches, so it catches those that miss the bubble.
    veil->setAlpha(0);
    onRelease(*veil, lifetime(), [this] { setVisible(false); });

    const TextureAtlas& atlas = Assets::getBoard();
    _bubble = addAt<Sprite>({BUBBLE_X, 0});
    _bubble->add<Image>(atlas.getTexture("searchBg0000"));
    const TextFormat format{.font = langFont(), .size = 18, .color = NICK_COLOUR, .bold = true, .wrap = false};
    _nick = _bubble->addAt<TextField>({NICK_LINE.x, NICK_LINE.y}, NICK_LINE.width, NICK_LINE.height, "", format);
    const auto searchBtn = _bubble->addAt<Button>(BUTTON_PLACE, atlas.getTexture(langFrame("searchBtn")));
    searchBtn->onTriggered(lifetime(), [this, onSearch = std::move(onSearch)] {
        // The popup is gone before the callback runs, so the callback may open it again.
        setVisible(false);
        onSearch();
    });
}

void AuthorSearch::open(const std::string& nick, float y)
{
    // The bubble's bottom edge must stay above the banner. With a stage of 480, a banner of 50 and
    // a bubble of 110, a wish for 400 ends at 320, while 200 stays as it is.
    const float lowest = STAGE_HEIGHT - static_cast<float>(Game::adMaskY()) - _bubble->height();
    _bubble->setY(std::min(y, lowest));
    _nick->setText(nick);
    setVisible(true);
}

} // namespace ivel
