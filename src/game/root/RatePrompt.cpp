/*
 * Puts up a system alert by chance, and on agreement stores a marker and opens the market page.
 * The marker is what ends the asking, so a refusal leaves the question open for a later call.
 */
#include "game/root/RatePrompt.h"

#include "game/Run.h"
#include "game/manager/LocalFile.h"
#include "game/net/ConnectMgr.h"

namespace ivel {
namespace {

using namespace std::string_view_literals;

constexpr double ASK_PROB = 0.3;

/// The text "1" behind its length in two bytes.
constexpr auto RATED = "\0\0011"sv;

constexpr Words TITLE = {"평가하기", "評価", "Rate & review"};
constexpr Words PLEA = {"게임을 재미있게 하셨으면 좋은 평가(★★★★★) 주시고 가세요~",
                        "良い評価（★★★★★）をください〜ダウンロードとフィードバック,星点評価が大きな力となります",
                        "Did you have fun games? Rate please~ (★★★★★)"};
constexpr Words FIRST_BUTTON = {"네", "はい", "NO"};
constexpr Words SECOND_BUTTON = {"아니오", "いいえ", "YES"};

} // namespace

void RatePrompt::perhapsAsk()
{
    if (!Run::isAndroid() || Run::settings().debug || !Run::chance(ASK_PROB) || RATED_MARKER.isMarked())
        return;

    // The answer is told by button index. The first two languages agree with button 0, but the
    // English labels run NO, YES, so there it is button 1.
    const std::size_t yes = byLang(0, 0, 1);
    platform::Alert alert{TITLE.str(), PLEA.str(), {FIRST_BUTTON.str(), SECOND_BUTTON.str()}};
    _asking.hold(Run::phone().alerts.show(std::move(alert), [yes](std::size_t button) {
        if (button != yes)
            return;
        RATED_MARKER.mark(RATED);
        ConnectMgr::getInstance().linkMarket();
    }));
}

} // namespace ivel
