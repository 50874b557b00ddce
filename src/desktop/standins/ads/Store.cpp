/*
 * Opens the pages that a player sees on leaving the game: a store page or a started application.
 * Both show a sample game on a card whose button runs an optional action and closes the card. The
 * store page chooses between installing and removing by asking the phone's list of applications at
 * the moment it opens. The return to the game is posted to the phone's outbox, not emitted on the
 * spot.
 */
#include "desktop/standins/ads/Store.h"

#include "desktop/standins/Dialog.h"
#include "desktop/standins/PanelStyle.h"
#include "desktop/standins/Surroundings.h"
#include "desktop/standins/ads/Card.h"
#include "desktop/standins/ads/SampleGames.h"

namespace ivel::desktop {

namespace {

constexpr float PAGE_WIDTH = 560;

/// The button does its work, if it has any, and then returns to the game.
void openPage(Surroundings& phone, const SampleGame& game, const std::string& buttonLabel,
              std::function<void()> action = {})
{
    const auto card = std::make_shared<Card>(PAGE_WIDTH);
    card->addPoster(game);
    card->addListing(game, buttonLabel)->onTriggered(card->lifetime(), [page = card.get(), action] {
        // The action comes before the close, so an installation or removal is already made when
        // the return is announced.
        if (action)
            action();
        page->close();
    });
    card->open(phone.panels, [&phone] { phone.outbox.post([&phone] { phone.returned.emit(); }); });
}

} // namespace

void openStorePage(Surroundings& phone, const std::string& appId)
{
    const SampleGame* game = findSampleGame(appId);
    if (!game) {
        Dialog::open(phone.panels, {.title = byLang("스토어", "ストア", "Store"),
                                    .message = appId,
                                    .buttons = {{style::closeLabel()}},
                                    .sample = true});
    } else if (phone.apps.isInstalled(appId)) {
        openPage(phone, *game, byLang("삭제", "削除", "Remove"), [&phone, appId] { phone.apps.remove(appId); });
    } else {
        openPage(phone, *game, byLang("설치", "インストール", "Install"),
                 [&phone, appId] { phone.apps.install(appId); });
    }
}

void openOtherApp(Surroundings& phone, const std::string& appId)
{
    // An id outside the table opens nothing.
    if (const SampleGame* game = findSampleGame(appId))
        openPage(phone, *game, byLang("돌아가기", "もどる", "Go back"));
}

} // namespace ivel::desktop
