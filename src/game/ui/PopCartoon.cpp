/*
 * Shows a cartoon strip full screen, either the player's own with buttons to enter, decorate, save
 * and share it, or a contest entry with buttons of its own. The display is built at the first init
 * and reused. Fades run in the scope of the opening and button listeners in a narrower one, so the
 * buttons can be silenced while the strip stays up. Saving, sharing and entering all start from a
 * picture composed of the panels and the current decorations. Closing fades first and clears the
 * contents afterwards.
 */
#include "game/ui/PopCartoon.h"

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/picture/Codecs.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/StarBtn.h"
#include "game/objects/UploadBtn.h"
#include "game/screens/board/StripPanels.h"
#include "game/ui/deco/ActionColumn.h"
#include "game/ui/viewer/EntryButtons.h"
#include "game/ui/viewer/StripFile.h"
#include "game/ui/viewer/StripView.h"
#include "game/util/DeviceFolder.h"

namespace ivel {
namespace {

constexpr float VEIL_ALPHA = 0.7f;
constexpr Point BACK_PLACE{12, 82};

StripView::Caption captionOf(const CartoonShowing& showing)
{
    if (const BoardDataPtr& entry = showing.entry)
        return {BoardData::labelledNick(entry->nick), entry->titleStr(), entry->regdt, entry->voteStr()};
    // Without an entry the strip is the player's own and has no date or votes yet, so those two
    // stay empty.
    return {.nick = BoardData::labelledNick(SaveMgr::getInstance().getNick()),
            .title = BoardData::labelledTitle(showing.title)};
}

platform::Bytes jpegOf(const Bitmap& picture)
{
    return encodeJpeg(picture, PICTURE_QUALITY);
}

} // namespace

void PopCartoon::build()
{
    // Added first, so that everything else lies in front of it.
    _veil = addBackdrop(0, STAGE_CENTRE);
    _strip = add<StripView>();
    _backBtn = addAt<Button>(BACK_PLACE, Assets::getPopup().getTexture("xBtn0000"));

    const auto face = [](std::string_view family) { return Assets::getCartoonView().getTexture(langFrame(family)); };
    _actions = add<ActionColumn>(std::make_shared<UploadBtnCA>(),
                                 ActionColumn::Faces{face("caDecoBtn"), face("caSaveBtn"), face("shareBtn")},
                                 ActionColumn::Actions{.enter = [this] { uploadCartoon(); },
                                                       .decorate = [this] { decorate(); },
                                                       .save = [this] { save(); },
                                                       .share = [this] { share(); }});
    _entryButtons = add<EntryButtons>();

    _deco = add<PopCartoonDeco>(static_cast<PopCartoonDeco::Host&>(*this));
    // Stickers go into the strip's own layer rather than the decoration popup's.
    _deco->setImgSp(_strip->stickerLayer());
    _composer.emplace();
}

void PopCartoon::init(CartoonShowing showing)
{
    if (!_strip)
        build();
    open();
    AdMgr::getInstance().moveAdfreeBtn(PopCartoonDeco::EVENT_BUTTON_PLACE, _opening);
    // The argument is moved from here; everything below has to read _showing.
    _showing = std::move(showing);

    _actions->setVisible(isUpload());
    _entryButtons->setVisible(!isUpload());
    if (isUpload())
        _actions->reset();

    // The display is kept between openings, so the fades need their starting values set again.
    _veil->setAlpha(0);
    _strip->setAlpha(0);
    _backBtn->setAlpha(0);
    _entryButtons->setAlpha(0);
    _opening.tween(*_veil, POP_TIME, {.alpha = VEIL_ALPHA});
    _opening.tween(*_strip, POP_TIME, {.alpha = 1});

    _strip->show(_showing.panels, captionOf(_showing));
    // The game has a single star button. It is borrowed while the strip is open, and destroy has
    // the game set it up again.
    addChild(_game.getStarBtn());
    showBtn();
    SoundMgr::getInstance().playSound(SOUND_PHOTO_OPEN);
}

void PopCartoon::showBtn()
{
    // Drops earlier listeners, so that a repeated call does not make one press count twice.
    _listening.clear();
    _opening.tween(*_backBtn, POP_TIME, {.alpha = 1});
    _backBtn->onTriggered(_listening, [this] { goBack(); });

    if (isUpload()) {
        _actions->show();
    } else {
        _opening.tween(*_entryButtons, POP_TIME, {.alpha = 1});
        // This branch needs an entry: the callback reads the votes from it after a vote.
        _entryButtons->show(_listening, _showing, [this] { _strip->setVotes(_showing.entry->voteStr()); });
    }
}

void PopCartoon::hideBtn()
{
    _listening.clear();
    _actions->hide();
    _opening.tween(*_backBtn, POP_TIME, {.alpha = 0});
    _opening.tween(*_entryButtons, POP_TIME, {.alpha = 0});
}

void PopCartoon::goBack()
{
    SoundMgr::getInstance().playSound(SOUND_CLICK);
    hide();
    // Booked outside the opening's scope, because destroy closes the popup at the same delay and
    // would end a timer kept there.
    lifetime().after(POP_TIME, [] { AdMgr::getInstance().showFullBanner(AdMgr::getInstance().full_banner_prob2()); });
}

void PopCartoon::hide(bool animated)
{
    // Before the first init nothing is built, and there is nothing to hide.
    if (!_strip)
        return;
    hideBtn();
    // The immediate way skips both the fade and the closing sound.
    if (!animated) {
        destroy();
        return;
    }
    _opening.tween(*_strip, POP_TIME, {.alpha = 0});
    _opening.tween(*_veil, POP_TIME, {.alpha = 0});
    // The contents must last until the fade is over, or the strip would vanish at once.
    _opening.after(POP_TIME, [this] { destroy(); });
    SoundMgr::getInstance().playSound(SOUND_PHOTO_CLOSE);
}

void PopCartoon::destroy()
{
    close();
    _deco->dismiss();
    _deco->remAllDeco();
    _strip->clear();
    // Cleared after the strip, and with it go the panels and the entry held here.
    _showing = {};
    _game.reinitStarBtn();
}

float PopCartoon::stripHeight() const
{
    return _strip->height();
}

void PopCartoon::scrollCartoon(bool on)
{
    if (on)
        _strip->init(false);
    else
        _strip->destroy();
}

void PopCartoon::decorate()
{
    // Also silences the back button, so the strip cannot be closed from it during decorating.
    hideBtn();
    _deco->init();
}

Bitmap PopCartoon::stripPicture() const
{
    // Composed anew at each call, so a save after another sticker was added includes that sticker.
    // It has to run before destroy, which removes the decorations and empties the panels.
    return _composer->compose(_showing.panels, *_deco);
}

void PopCartoon::save() const
{
    if (Run::isIos())
        SaveMgr::getInstance().savePhotoAlbum(jpegOf(stripPicture()));
    else
        saveStripFile(_showing.title, jpegOf(stripPicture()));
}

void PopCartoon::share() const
{
    // Outside iOS the strip is shared as a file, so sharing writes it under its title just as
    // saving does.
    if (Run::isIos())
        SaveMgr::getInstance().shareImage(stripPicture());
    else
        shareSavedFile(saveStripFile(_showing.title, jpegOf(stripPicture())));
}

void PopCartoon::uploadCartoon() const
{
    const Bitmap strip = stripPicture();
    // Cut from the finished strip, so the first panel keeps its decorations and the strip is
    // composed only once for both uploads.
    const Bitmap firstPanel = strip.cropped(stripPanel(0));
    ConnectMgr::getInstance().uploadCartoon(_showing.title, jpegOf(firstPanel), jpegOf(strip));
}

} // namespace ivel
