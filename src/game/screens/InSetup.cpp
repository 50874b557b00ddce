/*
 * Lets the player edit the nickname and choose how many characters appear. The name is shown by a
 * plain text and edited in an input field that lies on the engine's overlay, not among the
 * screen's children; showField() swaps the two and copies the field's content into the text. An
 * edit runs from beginEdit() to the field's loss of focus, which calls endEdit(). The field is the
 * working copy, and keepNickname() passes it on to SaveMgr.
 */
#include "game/screens/InSetup.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/text/TextInput.h"
#include "game/Assets.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/StageSize.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/SoundBtn.h"
#include "game/objects/ani/CharSp.h"
#include "game/util/Effect.h"
#include "game/util/Tap.h"

namespace ivel {
namespace {

constexpr Words DEFAULT_NICK{"패션이벨", "ンイベル", "IVEL"};
constexpr int MOST_NICK_CHARS = 12;
// Text and field share this place and size, so the swap does not move the name's box.
constexpr Point NICK_PLACE{506, 132};
constexpr float NICK_WIDTH = 190;
constexpr float NICK_HEIGHT = 30;

/// The touch that ends an edit must not begin the next.
constexpr Seconds PAUSE_AFTER_EDIT = 0.3s;

// Indexed by count less one: the button for one character stands at x 466, the one for three at
// 678.
constexpr std::array<Point, CHAR_NUM> COUNT_BUTTON_PLACES{{{466, 205}, {572, 205}, {678, 203}}};

TextFormat nickFormat(HAlign align)
{
    return {.font = langFont(), .size = 16, .color = WHITE, .bold = true, .hAlign = align, .wrap = false};
}

} // namespace

void InSetup::build()
{
    const TextureAtlas& atlas = Assets::getSetup();
    // Must be the first child, since enter() puts the characters at index 1, above it and below
    // the controls.
    add<Image>(Assets::getPopup().getTexture("stageBg0000"))->setBlendMode(BlendMode::None);
    addNickname();
    addCountButtons();
    addAt<Button>({513, 317}, atlas.getTexture(langFrame("selectStart")))->onTriggered(_visit, [this] { start(); });
    addAt<SoundBtn>({5, 5}, atlas, _visit);
    add<Effect>("ParticleConfigSetup", Assets::getPopup().getTexture("starPS0000"), STAGE_CENTRE)->start();
}

void InSetup::enter()
{
    const auto& characters = AniMgr::getInstance().getCharSp();
    addChildAt(characters, 1);
    characters->init(false, false);

    // Filled before showField(), which copies the field into the visible text.
    _nickField->setText(SaveMgr::getInstance().getNick());
    showField(false);
}

void InSetup::leave()
{
    // The overlay is not part of this screen, so the field has to be taken off by hand. The object
    // itself is kept for the next visit.
    _nickField->removeFromParent();
    AniMgr::getInstance().getCharSp()->destroy();
    _modifyBtn.reset();
    _nickText.reset();
}

void InSetup::addNickname()
{
    const TextureAtlas& atlas = Assets::getSetup();
    addAt<Image>({468, 75}, atlas.getTexture(langFrame("selectNameBg")));
    _nickText = addAt<TextField>(NICK_PLACE, NICK_WIDTH, NICK_HEIGHT, "", nickFormat(HAlign::Centre));
    _modifyBtn = addAt<Button>({700, 122}, atlas.getTexture("modifyBtn0000"));

    // Made on the first visit only. Joining the overlay and listening for the loss of focus are
    // repeated below for each visit, because leave() removes the one and the other hangs on
    // _visit.
    if (!_nickField) {
        const TextInputStyle style{nickFormat(HAlign::Left), BLACK, WHITE, MOST_NICK_CHARS};
        _nickField = std::make_shared<TextInput>(Run::engine().textFocus(), NICK_WIDTH, NICK_HEIGHT, style);
        _nickField->setPosition(NICK_PLACE);
    }
    _nickField->setVisible(false);
    Run::engine().stageOverlay().addChild(_nickField);

    onRelease(*_nickText, _visit, [this] { beginEdit(); });
    _modifyBtn->onTriggered(_visit, [this] { beginEdit(); });
    _nickField->onFocusOut(_visit, [this] { endEdit(); });
}

void InSetup::addCountButtons()
{
    for (int count = 1; count <= CHAR_NUM; ++count) {
        const Texture& face = Assets::getSetup().getTexture(langFrame("selectMan" + std::to_string(count)));
        addAt<Button>(COUNT_BUTTON_PLACES[count - 1], face)->onTriggered(_visit, [count] {
            SoundMgr::getInstance().playSound(SOUND_CLICK);
            AniMgr::getInstance().getCharSp()->changeActiveNum(count);
        });
    }
}

// Text and pencil stop taking touches here and take them again only after endEdit() and its pause,
// so one edit cannot start inside another.
void InSetup::beginEdit()
{
    showField(true);
    allowEdit(false);
    _nickField->focus();
    SoundMgr::getInstance().playSound(SOUND_NICK);
    keepNickname();
}

void InSetup::endEdit()
{
    // An emptied field gets the default name of the current language before it is saved and shown.
    // Only a text of no length at all counts as empty.
    if (_nickField->text().empty())
        _nickField->setText(DEFAULT_NICK.str());
    SoundMgr::getInstance().playSound(SOUND_NICK);
    keepNickname();
    showField(false);
    _visit.after(PAUSE_AFTER_EDIT, [this] { allowEdit(true); });
}

void InSetup::showField(bool shown)
{
    _nickField->setVisible(shown);
    _nickText->setVisible(!shown);
    // Copied in both directions; on the way back this is what brings the edited name into view.
    _nickText->setText(_nickField->text());
}

void InSetup::allowEdit(bool allowed)
{
    _modifyBtn->setTouchable(allowed);
    _nickText->setTouchable(allowed);
}

void InSetup::keepNickname()
{
    SaveMgr::getInstance().setNick(_nickField->text());
    SaveMgr::getInstance().saveLocal();
}

// Saves even if nothing was edited. The field is hidden by hand because it lies on the overlay and
// would otherwise stay above the screen switch if an edit were still open.
void InSetup::start()
{
    keepNickname();
    SoundMgr::getInstance().playSound(SOUND_LOOK);
    _nickField->setVisible(false);
    navigate("setupToGame");
}

} // namespace ivel
