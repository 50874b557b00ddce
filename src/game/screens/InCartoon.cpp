/*
 * Edits a comic strip of several panels, kept in _cartoonData, with _dragBarIdx naming the one on
 * the big view. Handlers change the data, redraw the view with makeCartoon and the slots and scene
 * list with setLowMenu as needed, and store the lot with saveDataLocal. Typed text takes another
 * way: it stays in the inputs on the overlay and is copied when they lose focus. build must run
 * before enter, which wires the widgets and loads the stored strip; leave drops all of this but
 * the inputs, which are kept for the next visit.
 */
#include "game/screens/InCartoon.h"

#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/text/TextInput.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/custom/InGameConst.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/StarBtn.h"
#include "game/objects/TalkBoxObj.h"
#include "game/objects/ani/CharSp.h"
#include "game/screens/cartoon/EditButtons.h"
#include "game/screens/cartoon/PanelSlots.h"
#include "game/screens/cartoon/PanelView.h"
#include "game/screens/cartoon/SceneList.h"
#include "game/ui/PopMsg.h"
#include "game/util/Tap.h"

#include <algorithm>

namespace ivel {
namespace {

constexpr int BG_NUM = InGameConst::CARTOON_BG_NUM;

constexpr Point BACK_PLACE{10, 80};
// These four are lifted over the banner.
constexpr Point BOARD_PLACE{10, 236};
constexpr Point RANDOM_PLACE{10, 328};
constexpr Point RESET_PLACE{10, 402};
constexpr Point MAKE_PLACE{567, 366};
/// Between the title and the scene list, above the edit buttons.
constexpr Point EVENT_BUTTON_PLACE{628, 50};

constexpr Rect TITLE_LABEL_AREA{123.5f, 23, 435, 24};
constexpr Rgb TITLE_HINT_COLOR = 0xEB549A;
constexpr Words TITLE_HINT{"터치해서 카툰 제목을 입력하세요.", "タッチしてカートーンのタイトルを入力してください.",
                           "Please enter a title."};

void play(EffectSound sound)
{
    SoundMgr::getInstance().playSound(sound);
}

// Saving and loading share this key, so a change here would lose sight of strips already stored.
// Panel 2 is "data2".
std::string panelKey(std::size_t panel)
{
    return "data" + std::to_string(panel);
}

} // namespace

InCartoon::InCartoon(Game& game) : Screen(game, {"cartoon"}) {}

void InCartoon::build()
{
    const int panels = BoardMgr::getInstance().max_cartoon_num();
    // Starts each visit with blank panels, and with the first one chosen so that the index is in
    // range.
    _cartoonData.assign(panels, {});
    _dragBarIdx = 0;

    add<Image>(Assets::getCartoon().getTexture("caBg00000"));
    _view = add<PanelView>();
    _titleTxt =
        addAt<TextField>({TITLE_LABEL_AREA.x, TITLE_LABEL_AREA.y}, TITLE_LABEL_AREA.width, TITLE_LABEL_AREA.height, "",
                         TextFormat{.font = langFont(), .size = 16, .wrap = false});
    addButtons();
    _editButtons = add<EditButtons>();
    _slots = add<PanelSlots>(panels);
    _scenes = add<SceneList>();

    // The inputs are made on the first visit and put back on the overlay on later ones.
    if (!_inputs)
        _inputs.emplace();
    _inputs->putOnOverlay();
}

void InCartoon::addButtons()
{
    const TextureAtlas& atlas = Assets::getCartoon();
    const auto addLifted = [&](std::string_view family, Point place, std::function<void()> action) {
        place.y -= static_cast<float>(Game::adMaskY());
        addAt<Button>(place, atlas.getTexture(langFrame(family)))->onTriggered(_visit, std::move(action));
    };

    addAt<Button>(BACK_PLACE, atlas.getTexture("backBtn0000"))->onTriggered(_visit, [this] {
        leaveFor("cartoonToGame", SOUND_CLICK);
    });
    addLifted("caBoardBtn", BOARD_PLACE, [this] { leaveFor("cartoonToBoard", SOUND_LOOK); });
    addLifted("randomBtn", RANDOM_PLACE, [this] { setRandCartoon(); });
    addLifted("caResetBtn", RESET_PLACE, [] { PopMsg::getInstance().init("cadata_rem_all"); });
    addLifted("caSartBtn", MAKE_PLACE, [this] { makeScreenShot(); });
}

void InCartoon::enter()
{
    AniMgr::getInstance().getCharSp()->init(false, false, CharSp::CHAR_MODE_CARTOON);
    _scenes->onPick(_visit, [this](int scene) { pickScene(scene); });
    _slots->onPick(_visit, [this](int panel) { nextDragBar(panel); });
    wireEditButtons();
    wireTyping();

    // The stored strip must be in place before the next two calls, which draw the slots and the
    // view from it.
    loadDataLocal();
    setLowMenu();
    makeCartoon();

    askForTip("cartoon", "tipCartoon");
    takeStarBtn();
    BoardMgr::getInstance().setDataType(BoardMgr::DATA_CARTOON);
    AdMgr::getInstance().isAdoru();
    AdMgr::getInstance().moveAdfreeBtn(EVENT_BUTTON_PLACE, _visit);
}

void InCartoon::wireEditButtons()
{
    const EditButtons& buttons = *_editButtons;
    buttons[EditButtons::TALK].onTriggered(_visit, [this] {
        play(SOUND_CLICK);
        inputTextBox();
    });
    buttons[EditButtons::FLIP].onTriggered(
        _visit, [this] { changePanel([](CartoonData& panel) { panel.flip = !panel.flip; }); });
    // The remainder wraps the choice: after the last character comes number 0 again. The
    // background below works alike.
    buttons[EditButtons::CHARACTER].onTriggered(
        _visit, [this] { changePanel([](CartoonData& panel) { panel.charIdx = (panel.charIdx + 1) % CHAR_NUM; }); });
    buttons[EditButtons::BACKGROUND].onTriggered(
        _visit, [this] { changePanel([](CartoonData& panel) { panel.bg = (panel.bg + 1) % BG_NUM; }); });
    buttons[EditButtons::REMOVE].onTriggered(_visit, [this] {
        // An empty panel has nothing to remove. For a filled one the message is given the panel's
        // index, and the data stays as it is here.
        if (current().active)
            PopMsg::getInstance().init("cadata_rem_one", _dragBarIdx);
    });
}

void InCartoon::wireTyping()
{
    _view->talkBox().onTouch(_visit, [this](const TouchEvent& event) {
        if (event.getTouch(_view->talkBox(), TouchPhase::Began))
            inputTextBox();
    });
    // Losing focus is what takes over the typed text, however the typing ends.
    _inputs->talk->onFocusOut(_visit, [this] { copyTalkText(); });

    onRelease(*_titleTxt, _visit, [this] {
        // The label makes way for the input while the title is typed; copyTitleText brings it
        // back.
        _titleTxt->setVisible(false);
        CartoonInputs::edit(*_inputs->title);
    });
    _inputs->title->onFocusOut(_visit, [this] {
        copyTitleText();
        saveDataLocal();
    });
}

void InCartoon::leave()
{
    // Goes first: the inputs outlive the visit, and their focus handlers would otherwise still
    // reach the view and label that are dropped below.
    _visit.clear();
    _inputs->takeOffOverlay();
    AniMgr::getInstance().getCharSp()->destroy();
    _game.hideCartoonPopup(false);

    _view.reset();
    _titleTxt.reset();
    _editButtons.reset();
    _slots.reset();
    _scenes.reset();
    _cartoonData.clear();
}

void InCartoon::leaveFor(std::string_view navigationId, EffectSound sound)
{
    // Saved while the panels still exist, as leave clears them.
    saveDataLocal();
    // Comes before the button's own sound, which it would otherwise cut off.
    SoundMgr::getInstance().stopAll();
    play(sound);
    navigate(navigationId);
}

void InCartoon::nextDragBar(int panel)
{
    // One finger may pick a panel after another has opened the talk input, whose text belongs to the old panel.
    _inputs->talk->blur();
    // Must follow the blur, whose copyTalkText writes into the panel chosen at that moment.
    _dragBarIdx = panel;
    _slots->mark(panel);
    makeCartoon();
}

void InCartoon::makeCartoon()
{
    _view->show(current());
    _editButtons->setDim(!current().active);
    // The talk input takes its text and place from a filled panel; for an empty one it is left as
    // it was.
    if (current().active) {
        _inputs->talk->setText(current().boxStr);
        _inputs->talk->setPosition(_view->talkBox().getTxtPos());
    }
}

void InCartoon::setLowMenu()
{
    _slots->refresh(_cartoonData);
    _scenes->setStripFull(std::ranges::all_of(_cartoonData, &CartoonData::active));
}

// Puts the scene into the chosen panel if that is empty, else into the first empty one counted
// from the start. With panels 0, 1 and 3 filled and 1 chosen, it goes into 2 and 2 is returned. A
// full strip is left unchanged and gives nullopt.
std::optional<int> InCartoon::setCartoon(int scene)
{
    const auto target = current().active ? std::ranges::find(_cartoonData, false, &CartoonData::active)
                                         : _cartoonData.begin() + _dragBarIdx;
    if (target == _cartoonData.end())
        return std::nullopt;
    target->setScene(scene);
    setLowMenu();
    return static_cast<int>(target - _cartoonData.begin());
}

void InCartoon::pickScene(int scene)
{
    // Moves on to the panel that took the scene; on a full strip the chosen panel stays.
    nextDragBar(setCartoon(scene).value_or(_dragBarIdx));
    saveDataLocal();
    play(SOUND_SET);
}

// Draws a new character and scene for the whole strip, so panels already filled are overwritten
// too.
void InCartoon::setRandCartoon()
{
    for (CartoonData& panel : _cartoonData) {
        panel.charIdx = Run::drawBelow(CHAR_NUM);
        panel.setScene(Run::drawBelow(BG_NUM));
    }
    makeCartoon();
    play(SOUND_RANDOM);
    setLowMenu();
    saveDataLocal();
}

// Takes a plain function pointer, so a lambda passed here cannot capture: what it needs must come
// from the panel itself.
void InCartoon::changePanel(void (*change)(CartoonData&))
{
    play(SOUND_CLICK);
    change(current());
    makeCartoon();
    saveDataLocal();
}

void InCartoon::unsetCartoon(int panel)
{
    // Also covers a call after leave, when _cartoonData is empty and no index is in range.
    if (panel < 0 || panel >= std::ssize(_cartoonData))
        return;
    // The talk text stays in the data, unlike in resetCartoon.
    _cartoonData[panel].active = false;
    play(SOUND_RESET);
    setLowMenu();
    makeCartoon();
    saveDataLocal();
}

void InCartoon::resetCartoon()
{
    // The steps below use widgets that leave drops, so nothing is done unless the screen is drawn.
    if (!isDraw())
        return;
    for (CartoonData& panel : _cartoonData) {
        panel.active = false;
        panel.boxStr.clear();
    }
    nextDragBar(0);
    play(SOUND_RESET);
    setLowMenu();
    saveDataLocal();
}

// Takes the placement from the view back into the data. It does not save; the next saveDataLocal
// writes it.
void InCartoon::updateCharPos()
{
    if (isDraw())
        _view->copyPlacement(current());
}

void InCartoon::inputTextBox()
{
    if (!_view->hasShown())
        return;
    CartoonInputs::edit(*_inputs->talk);
    // The box hides its own text while the input lies there, so the words do not show twice;
    // copyTalkText shows it again.
    _view->talkBox().setTxtVieible(false);
}

void InCartoon::copyTalkText()
{
    current().boxStr = _inputs->talk->text();
    _view->talkBox().setStr(current().boxStr);
    _view->talkBox().setTxtVieible(true);
    saveDataLocal();
}

// The hint goes to the label alone, so an untouched title is still saved as empty.
void InCartoon::copyTitleText()
{
    const std::string title = _inputs->title->text();
    _titleTxt->setText(title.empty() ? TITLE_HINT.str() : BoardData::labelledTitle(title));
    _titleTxt->setColor(title.empty() ? TITLE_HINT_COLOR : BLACK);
    _titleTxt->setVisible(true);
}

// Photographs the filled panels in strip order: with 0 and 2 filled, two pictures come back. An
// empty strip gives an empty list.
std::vector<Bitmap> InCartoon::capturePanels()
{
    // Ends any typing first, so that the last words reach the panel and its box before the
    // pictures are taken.
    Run::engine().textFocus().moveTo(nullptr);
    // The stars in flight are its children.
    StarBtn& stars = *_game.getStarBtn();
    const bool starsShown = stars.visible();
    stars.setVisible(false);

    std::vector<Bitmap> pictures;
    for (CartoonData& panel : _cartoonData) {
        if (panel.active)
            pictures.push_back(_view->capture(panel));
    }

    stars.setVisible(starsShown);
    // Brings the chosen panel back after the view has served for the others.
    makeCartoon();
    return pictures;
}

void InCartoon::makeScreenShot()
{
    play(SOUND_CLICK);
    saveDataLocal();
    std::vector<Bitmap> pictures = capturePanels();
    if (pictures.empty())
        PopMsg::getInstance().init("cadata_more");
    else
        _game.showCartoonPopup({.panels = std::move(pictures), .title = _inputs->title->text()});
}

void InCartoon::saveDataLocal() const
{
    // The title is read from the input, not the label, which may hold the hint. Empty panels are
    // written too, so the keys run without gaps.
    auto file = amf::Value::object({{"title", _inputs->title->text()}});
    for (std::size_t i = 0; i < _cartoonData.size(); ++i)
        file.set(panelKey(i), _cartoonData[i].getData());
    SaveMgr::getInstance().saveCartoonLocal(file);
}

void InCartoon::loadDataLocal()
{
    if (const amf::Value file = SaveMgr::getInstance().loadCartoonLocal(); file.exists()) {
        _inputs->title->setText(typedText(file["title"], CartoonInputs::MOST_TITLE_CHARS));
        for (std::size_t i = 0; i < _cartoonData.size(); ++i)
            _cartoonData[i].setData(file[panelKey(i)]);
    }
    // Runs without a stored file as well, so that the label shows the hint or the input's text.
    copyTitleText();
}

} // namespace ivel
