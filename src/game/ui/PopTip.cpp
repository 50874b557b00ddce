/*
 * Shows a tip with one button, where the kind picks the text, the background and what confirming
 * does. The constructor builds the parts once and init() only changes their contents. The kind is
 * stored as well, because confirm() needs it to decide whether to pay the bonus or to ask the
 * server for stars.
 */
#include "game/ui/PopTip.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/Messages.h"
#include "game/ui/Tips.h"
#include "game/util/Text.h"

namespace ivel {
namespace {

constexpr float BACKDROP_ALPHA = 0.4f;
constexpr float BUTTON_Y = 60;
constexpr Rect TEXT_BOX{-210, -100, 200, 160};

constexpr std::string_view BONUS = "bonusExp";
constexpr std::string_view HUB_INTRODUCTION = "game";

std::string textOf(const Tip& tip)
{
    // An index is drawn only where there is a choice; a kind with a single text shows entry 0.
    const int count = static_cast<int>(tip.texts.size());
    const std::string text = tip.texts[count > 1 ? Run::drawBelow(count) : 0].str();
    if (tip.isHint)
        return HINT_LABEL.str() + text;
    return replaced(text, "{n}", std::to_string(BoardMgr::getInstance().getBonusExp()));
}

} // namespace

PopTip::PopTip()
{
    const TextureAtlas& atlas = Assets::getPopup();
    addBackdrop(BACKDROP_ALPHA);
    _background = add<Image>(atlas.getTexture("descPopBg", 0));
    _background->centrePivot();
    _okBtn = add<Button>(atlas.getTexture(langFrame("yesBtn")));
    _okBtn->setPosition(-_okBtn->width() / 2, BUTTON_Y);
    _text = addAt<TextField>({TEXT_BOX.x, TEXT_BOX.y}, TEXT_BOX.width, TEXT_BOX.height, "", messageFormat());
}

void PopTip::init(std::string_view kind)
{
    _type = kind;
    _background->setTexture(Assets::getPopup().getTexture("descPopBg", kind == BONUS ? 1 : 0));
    // A kind without an entry leaves the text as it was, and the popup still opens.
    if (const Tip* tip = findTip(kind))
        _text->setText(textOf(*tip));
    open();
    // This and the listener below follow open(), which clears the _opening they are tied to.
    keepEventButtonOff(*_background);
    _okBtn->onTriggered(_opening, [this] { confirm(); });
}

void PopTip::confirm()
{
    if (_type == BONUS) {
        // The bonus is paid before it is set to zero; in the other order the reward would be zero.
        // Once it is zero, the same votes are not paid again.
        StarMgr::getInstance().makeReward(BoardMgr::getInstance().getBonusExp());
        BoardMgr::getInstance().setBonusExp(0);
    } else if (_type == HUB_INTRODUCTION) {
        ConnectMgr::getInstance().getUpStar();
    }

    SoundMgr::getInstance().playSound(SOUND_POP_CLOSE);
    close();
    if (Run::isIos() && (_type == BONUS || _type == HUB_INTRODUCTION))
        AdMgr::getInstance().showFullBanner(1);
}

} // namespace ivel
