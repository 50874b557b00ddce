/*
 * Puts a panel's record on the display and reads the character's placement back into it. The
 * characters are shared and lent by AniMgr, so show() sets all of the placement anew, and
 * copyPlacement() must save what the player has changed before another panel is shown.
 */
#include "game/screens/cartoon/PanelView.h"

#include "engine/display/Clip.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/manager/AniMgr.h"
#include "game/objects/CartoonData.h"
#include "game/objects/TalkBoxObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "game/util/OruUtil.h"

namespace ivel {
namespace {

constexpr PixelSize SIZE = CartoonData::PANEL_SIZE;
constexpr float HALF_WIDTH = SIZE.width / 2.f;

} // namespace

PanelView::PanelView()
{
    // The origin is the middle of the top edge, so that a flip by a negative scale mirrors the
    // panel in place.
    setPosition(TOP_LEFT + Point{HALF_WIDTH, 0});
    setClipRect(Rect{-HALF_WIDTH, 0, SIZE.width, SIZE.height});
    setVisible(false);
    _background = addAt<Clip>({-HALF_WIDTH, 0}, Assets::getCartoon().getTextures("caViewBg"));
    _talkBox = add<TalkBoxObj>();
}

void PanelView::show(CartoonData& panel)
{
    setVisible(panel.active);
    if (!panel.active)
        return;

    setScaleX(panel.flip ? -1 : 1);
    _background->setCurrentFrame(panel.bg);
    cast(panel);
    _talkBox->setPosition(panel.boxPos);
    _talkBox->initData(panel.scene, panel.boxStr, panel.flip);
}

void PanelView::cast(CartoonData& panel)
{
    const CharSp& characters = *AniMgr::getInstance().getCharSp();
    // Walks on from the noted character, wrapping at the end: if 3 is inactive and 4 is active,
    // the record changes to 4. If none is active, the walk stops after a full round at the number
    // it began with.
    for (int tries = 0; tries < CHAR_NUM && !characters.getIdxChar(panel.charIdx)->active(); ++tries)
        panel.charIdx = (panel.charIdx + 1) % CHAR_NUM;

    if (_character)
        removeChild(*_character);
    _character = characters.getIdxChar(panel.charIdx);
    // Goes right below the balloon and above the background. The index is read after the old
    // character is removed, as that shifts the balloon down by one.
    addChildAt(_character, getChildIndex(*_talkBox));

    _character->setPosition(panel.charPos);
    _character->setScaleX(static_cast<float>(panel.charScaleX));
    _character->setScaleY(static_cast<float>(panel.charScaleY));
    _character->setPivot(static_cast<float>(panel.charPivotX), static_cast<float>(panel.charPivotY));
    _character->setRotation(static_cast<float>(panel.charRotate));
    // Scenes count from 0 and animations from 1, so scene 0 plays "c1".
    _character->ani("c" + std::to_string(panel.scene + 1));
}

void PanelView::copyPlacement(CartoonData& panel) const
{
    // Otherwise the record stays as it is. The panel must be the one on show, or it would receive
    // another panel's placement.
    if (!_character || !panel.active)
        return;
    panel.charPos = _character->position();
    panel.charScaleX = _character->scaleX();
    panel.charScaleY = _character->scaleY();
    panel.charPivotX = _character->pivot().x;
    panel.charPivotY = _character->pivot().y;
    panel.charRotate = _character->rotation();
}

Bitmap PanelView::capture(CartoonData& panel)
{
    show(panel);
    // The space goes to the balloon only; the record's text stays empty.
    if (panel.boxStr.empty())
        _talkBox->setStr(" ");

    // With a safe height of 20 the capture starts at 59 + 20 = 79 and is 10 rows shorter than the
    // panel. The resize below brings it back to the panel's size.
    const int safeHeight = Run::state().SAFE_HEIGHT;
    Bitmap picture = OruUtil::StageCapture(static_cast<int>(TOP_LEFT.x), static_cast<int>(TOP_LEFT.y) + safeHeight,
                                           SIZE.width, SIZE.height - safeHeight / 2);
    return picture.size() == SIZE ? std::move(picture) : picture.resized(SIZE.width, SIZE.height);
}

} // namespace ivel
