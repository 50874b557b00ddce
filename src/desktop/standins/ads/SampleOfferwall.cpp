/*
 * Shows the sample games as offers on a card and credits the stars of a taken one through an HTTP
 * form request. The player's field passes from the opening call through each button's handler into
 * that request, so the server learns who is meant by the user id or the device id. Success and
 * failure both end in a toast. Until connect has been called the wall still opens, but taking an
 * offer only reports a failure.
 */
#include "desktop/standins/ads/SampleOfferwall.h"

#include "desktop/standins/PanelStyle.h"
#include "desktop/standins/Surroundings.h"
#include "desktop/standins/ads/Card.h"
#include "desktop/standins/ads/SampleGames.h"
#include "engine/text/TextField.h"
#include "localserver/LocalServer.h"

namespace ivel::desktop {

namespace {

constexpr float WIDTH = 520;
constexpr float TITLE_HEIGHT = 40;
constexpr float TITLE_SIZE = 22;
/// The first game's offer; each further one is worth as much more.
constexpr int STARS_A_STEP = 10;
constexpr std::string_view LOOPBACK = "http://127.0.0.1:";

} // namespace

// Only a pointer to the client is kept, so the client must outlive its use here.
void SampleOfferwall::connect(platform::Http& http, std::string contestUrl)
{
    _http = &http;
    _contestUrl = std::move(contestUrl);
}

void SampleOfferwall::open(const platform::HttpField& player, const std::string& title)
{
    const auto card = std::make_shared<Card>(WIDTH);
    const std::string heading = title.empty() ? byLang("무료 별 충전소", "無料スター", "Free stars") : title;
    card->addRow(std::make_shared<TextField>(card->innerWidth(), TITLE_HEIGHT, heading,
                                             style::text(TITLE_SIZE, style::INK, true)));
    // With four games the offers are worth 10, 20, 30 and 40 stars.
    for (int stars = 0; const SampleGame& game : SAMPLE_GAMES) {
        stars += STARS_A_STEP;
        const auto button = card->addListing(game, "★ " + std::to_string(stars));
        button->onTriggered(card->lifetime(), [this, player, stars, taken = button.get()] {
            // Disabled before the request goes out, so a second press cannot credit the offer
            // again; a failure does not enable it again.
            taken->setEnabled(false);
            credit(player, stars);
        });
    }
    card->open(_phone.panels);
}

void SampleOfferwall::credit(const platform::HttpField& player, int stars)
{
    const auto tell = [this](const platform::HttpReply& reply) {
        const bool credited = reply && platform::asText(*reply).find(R"("TRUE")") != std::string_view::npos;
        _phone.toasts.show(
            credited ? byLang("적립 완료! 별이 곧 도착해요.", "獲得しました！まもなくスターが届きます。",
                              "Done! Your stars are on their way.")
                     : byLang("적립하지 못했어요.", "獲得できませんでした。", "The offer could not be credited."));
    };
    if (!_http || !_contestUrl.starts_with(LOOPBACK)) {
        tell(std::nullopt);
        return;
    }
    // The handle is held by the wall and not by the card, so closing the card does not give up the
    // request.
    _requests.hold(_http->send({.url = _contestUrl + std::string(server::OFFERWALL_CREDIT_PATH),
                                .kind = platform::HttpRequest::Kind::Form,
                                .fields = {player, {"stars", std::to_string(stars)}}},
                               tell));
}

} // namespace ivel::desktop
