/*
 * Runs a press-and-release button on two separate flags: _overFlag says that a press is being
 * held, _upFlag that the button has not been used yet. init1 refreshes the counts and the ready
 * face, init2 starts the touches, and follow hands a finished press to act, which uses up the
 * ready state until the next init1.
 */
#include "game/objects/UploadBtn.h"

#include "game/Assets.h"
#include "game/Lang.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopMsg.h"

namespace ivel {

namespace {

constexpr int DIGITS = 2;
constexpr float PRESSED_SCALE = 0.95f;

} // namespace

EntryBtn::EntryBtn(const TextureAtlas& atlas, const Look& look)
{
    const int readyFace = byLang(0, 4, 2);
    _onBg = add<Image>(atlas.getTexture(look.faces, readyFace));
    // Faces come in pairs, so the ready face 4 has its used face at 5.
    _offBg = add<Image>(atlas.getTexture(look.faces, readyFace + 1));
    // The pivot is centred while the faces are the only children, so the numbers added below have
    // no say in it.
    centrePivot();
    _useNum = addAt<NumObj>(look.useNum, DIGITS, look.skin, false);
    _maxNum = addAt<NumObj>(look.maxNum, DIGITS, look.skin);
}

void EntryBtn::init1()
{
    _useNum->setNum(BoardMgr::getInstance().leftUploadNum());
    _maxNum->setNum(BoardMgr::MAX_UPLOAD_NUM);
    setPressed(false);
    setReady(true);
}

void EntryBtn::init2(std::function<void()> send)
{
    // Drops the listener of an earlier call, so that one press cannot send twice.
    hide();
    onTouch(_touches, [this, send = std::move(send)](const TouchEvent& event) {
        if (const Touch* touch = event.getTouch(*this))
            follow(*touch, send);
    });
}

void EntryBtn::hide()
{
    _touches.clear();
    setPressed(false);
}

void EntryBtn::follow(const Touch& touch, const std::function<void()>& send)
{
    if (touch.phase == TouchPhase::Began) {
        setPressed(true);
    } else if (touch.phase == TouchPhase::Moved && !localBounds().contains(touch.locationIn(*this))) {
        // Sliding off ends the press for good, since only a new Began sets the flag again.
        setPressed(false);
    } else if (touch.phase == TouchPhase::Ended && _overFlag) {
        setPressed(false);
        if (!touch.cancelled)
            act(send);
    }
}

void EntryBtn::setPressed(bool pressed)
{
    _overFlag = pressed;
    setScale(pressed ? PRESSED_SCALE : 1);
}

void EntryBtn::setReady(bool ready)
{
    _upFlag = ready;
    _onBg->setVisible(ready);
    _offBg->setVisible(!ready);
    _useNum->setVisible(ready);
    _maxNum->setVisible(ready);
}

void EntryBtn::act(const std::function<void()>& send)
{
    if (!_upFlag)
        return;
    // Used up before the count is checked, so a refusal also spends this showing, and a second
    // press does nothing.
    setReady(false);
    SoundMgr::getInstance().playSound(SOUND_UPLOAD);
    if (BoardMgr::getInstance().leftUploadNum() > 0)
        send();
    else
        PopMsg::getInstance().init("contest_upload_max");
}

UploadBtn::UploadBtn() : EntryBtn(Assets::getPhoto(), {"uploadBtn", NumObj::YS, {25, 88}, {55, 88}}) {}

UploadBtnCA::UploadBtnCA() : EntryBtn(Assets::getCartoonView(), {"caUploadBtn", NumObj::CYS, {22, 74}, {55, 74}}) {}

} // namespace ivel
