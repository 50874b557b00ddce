/*
 * Shows one message at a time and carries out what its key asks for once the player presses OK.
 * init() replaces the message on show, while reinit() queues behind it; both end in show(), which
 * keeps the request, has present() fill the box and binds the buttons for this opening. OK goes
 * through confirm() to perform(), and Cancel only dismisses. Each dismiss() opens the next request
 * in the queue, so closing the box and emptying the queue are one step.
 */
#include "game/ui/PopMsg.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Run.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/AdMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InCartoon.h"
#include "game/ui/Messages.h"
#include "game/ui/NoticeAction.h"
#include "game/ui/PopExit.h"
#include "game/util/Text.h"

namespace ivel {
namespace {

using Action = Message::Action;

constexpr float BACKDROP_ALPHA = 0.7f;
constexpr Rect TEXT_BOX{-160, -110, 320, 160};
constexpr float BUTTON_Y = 55;
constexpr float LONE_OK_X = -70;
constexpr float PAIRED_OK_X = -140;
constexpr float CANCEL_X = 5;

/// From 1 to 5: the fifth vote reads 5, not 0.
int voteProgress()
{
    // With five votes to an entry, 7 votes leave a rest of 2, and 10 leave 0, which is turned into
    // 5.
    const int rest = BoardMgr::getInstance().getVoteNum() % BoardMgr::VOTES_PER_ENTRY;
    return rest == 0 ? BoardMgr::VOTES_PER_ENTRY : rest;
}

std::string textOf(const Message& message, const PopMsg::Value& a)
{
    const std::string given =
        std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a)) : std::get<std::string>(a);
    // The caller's text goes in last, so that a placeholder such as {max} inside it is shown as
    // written and not filled in. Carriage returns are taken out of it first.
    std::string text = replaced(message.text.str(), "{left}", std::to_string(BoardMgr::getInstance().leftUploadNum()));
    text = replaced(text, "{max}", std::to_string(BoardMgr::MAX_UPLOAD_NUM));
    text = replaced(text, "{n}", std::to_string(voteProgress()));
    return replaced(text, "{a}", replaced(given, "\r", ""));
}

void play(Message::Sound sound)
{
    if (sound == Message::Sound::Warn)
        SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
    else if (sound == Message::Sound::Vote)
        SoundMgr::getInstance().playSound(SOUND_VOTE);
}

/// After these messages the game goes no further.
bool isFinal(Action action)
{
    // confirm() leaves the box open for these, and present() offers no Cancel.
    return action == Action::Exit || action == Action::Update;
}

} // namespace

PopMsg::PopMsg(Game& game) : _game(game)
{
    const TextureAtlas& atlas = Assets::getPopup();
    addBackdrop(BACKDROP_ALPHA);
    _frame = add<Image>(atlas.getTexture("popBgS0000"));
    _frame->centrePivot();
    _text = addAt<TextField>({TEXT_BOX.x, TEXT_BOX.y}, TEXT_BOX.width, TEXT_BOX.height, "", messageFormat());
    _okBtn = addAt<Button>({LONE_OK_X, BUTTON_Y}, atlas.getTexture(langFrame("yesBtn")));
    _cancelBtn = addAt<Button>({CANCEL_X, BUTTON_Y}, atlas.getTexture(langFrame("noBtn")));
    // The box starts with a lone OK; present() sets the buttons anew for each message it finds.
    _cancelBtn->setVisible(false);
}

void PopMsg::init(std::string_view key, Value a, std::optional<std::string> action)
{
    // Requests that already wait in the queue are kept and follow when this one is dismissed.
    show({std::string(key), std::move(a), std::move(action)});
}

void PopMsg::reinit(std::string_view key, Value a, std::optional<std::string> action)
{
    if (visible())
        _nextPopData.push_back({std::string(key), std::move(a), std::move(action)});
    else
        init(key, std::move(a), std::move(action));
}

void PopMsg::showLoading()
{
    _game.showMk();
}

void PopMsg::hideLoading()
{
    _game.hideMk();
}

void PopMsg::show(Request request)
{
    // The request must be stored first, because present() and later confirm() read it. It also
    // replaces the string behind key(), so a view from there must not be kept across this call.
    _shown = std::move(request);
    popIn();
    keepEventButtonOff(*_frame);
    if (const Message* message = findMessage(_shown.key))
        present(*message);
    _okBtn->onTriggered(_opening, [this] { confirm(); });
    _cancelBtn->onTriggered(_opening, [this] { dismiss(); });
}

void PopMsg::present(const Message& message)
{
    // Cancel appears only where OK has an effect the player may decline. A notice with an action
    // asks and one without does not; RemovePhoto asks, while None, Exit and Update show a lone OK.
    const bool asks = message.action == Action::FollowNotice
                          ? _shown.action.has_value()
                          : message.action != Action::None && !isFinal(message.action);
    _text->setText(textOf(message, _shown.a));
    // OK moves from -70 to -140 to make room for Cancel at 5.
    _okBtn->setX(asks ? PAIRED_OK_X : LONE_OK_X);
    _cancelBtn->setVisible(asks);
    play(message.sound);
}

void PopMsg::confirm()
{
    // A copy, since closing opens the next message that waits.
    const Request request = _shown;
    // A key without a message has nothing to perform, so OK merely closes the box.
    const Message* message = findMessage(request.key);
    if (!message) {
        dismiss();
    } else if (isFinal(message->action)) {
        perform(*message, request);
    } else if (message->action == Action::PlayVideo) {
        // The video is asked for while the box is still open; the next message can appear only
        // afterwards.
        perform(*message, request);
        dismiss();
    } else {
        // Closing comes first, so the action runs with the box closed or already showing the next
        // message. If the action itself calls init(), its message is therefore not closed again by
        // this OK.
        dismiss();
        perform(*message, request);
    }
}

void PopMsg::perform(const Message& message, const Request& request)
{
    // The actions that remove, report or empty one panel read the value as an int: an entry's idx
    // or a panel's index. A caller that passes text with such a key makes std::get throw.
    ConnectMgr& server = ConnectMgr::getInstance();
    switch (message.action) {
    case Action::None:
        break;
    case Action::ShowPhotoBoard:
        showBoard("photoToBoard");
        break;
    case Action::ShowCartoonBoard:
        showBoard("cartoonToBoard");
        break;
    case Action::RemovePhoto:
        server.removeData(std::get<int>(request.a));
        break;
    case Action::RemoveCartoon:
        server.removeCaData(std::get<int>(request.a));
        break;
    case Action::ReportCartoon:
        server.reportCartoon(std::get<int>(request.a));
        break;
    case Action::EmptyPanel:
        _game.getInCartoon().unsetCartoon(std::get<int>(request.a));
        break;
    case Action::EmptyAllPanels:
        _game.getInCartoon().resetCartoon();
        break;
    // Only Android leaves the application here. Elsewhere OK does nothing and the box stays.
    case Action::Exit:
        if (Run::isAndroid())
            PopExit::getInstance().exitFunc();
        break;
    case Action::Update:
        server.linkMarket();
        break;
    case Action::PlayVideo:
        AdMgr::getInstance().showVideoAd("rand_star");
        break;
    case Action::FollowNotice:
        if (request.action)
            followNoticeAction(*request.action);
        break;
    }
}

void PopMsg::showBoard(const char* navigationId)
{
    // All sounds are stopped before the new one starts, or it would be cut off too. The order is
    // set before the navigation, so the board opens sorted by time.
    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playSound(SOUND_LOOK);
    BoardMgr::getInstance().setOrderType(BoardMgr::ORDER_TIME);
    dispatch(NavigationEvent{navigationId});
}

void PopMsg::dismiss()
{
    // The box must be closed before the next request is shown, so that each message gets an
    // opening of its own.
    close();
    if (_nextPopData.empty())
        return;
    // The request leaves the queue before it is shown, so it cannot come up twice.
    Request next = std::move(_nextPopData.front());
    _nextPopData.pop_front();
    show(std::move(next));
}

} // namespace ivel
