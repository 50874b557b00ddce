#pragma once

#include "engine/Engine.h"
#include "game/Game.h"
#include "game/manager/BoardMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/Screen.h"
#include "game/ui/PopMsg.h"
#include "support/TestPhone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ivel::test {

using Json = nlohmann::json;
using Names = std::vector<std::string>;

/// A reply body. Written out here, not asked of the local server, so that both sides cannot share a misreading.
inline std::string replyOf(const Json& result, const std::string& errcode = "TRUE", const std::string& flag = "")
{
    return Json{{"info", {{"errcode", errcode}, {"flag", flag}}}, {"result", result}}.dump();
}

inline Json objectOf(const platform::HttpRequest& request)
{
    return Json::parse(ScriptedHttp::field(request, "myObject"));
}

/// A run that waits on the title, with no request on record and no chance ever won.
class AtTitle : public testing::Test
{
protected:
    explicit AtTitle(PhoneOptions options = {}) : phone(std::move(options))
    {
        phone.chance().fix(ScriptedChance::NEVER);
        phone.goToTitle();
        phone.http().forget();
    }

    static ConnectMgr& server() { return ConnectMgr::getInstance(); }
    static BoardMgr& board() { return BoardMgr::getInstance(); }
    static PopMsg& box() { return PopMsg::getInstance(); }
    Game& game() { return dynamic_cast<Game&>(*phone.engine().stage().children().front()); }
    bool spinning() { return phone.shows("loadingArrow"); }

    /// The one screen that is visible, if it is of that class.
    template <class Kind = Screen>
    Kind* screen()
    {
        std::vector<Screen*> visible;
        for (const auto& child : game().children()) {
            if (auto* some = dynamic_cast<Screen*>(child.get()); some && some->visible())
                visible.push_back(some);
        }
        EXPECT_LE(visible.size(), 1u);
        return visible.empty() ? nullptr : dynamic_cast<Kind*>(visible.front());
    }

    /// Lets a request be sent and answered with `body`.
    void answer(const std::function<void()>& request, const std::string& body)
    {
        phone.http().reply("", body);
        request();
        phone.frames(2);
    }

    /// Taps the title, and waits until the next screen has arrived.
    void leaveTitle(const Json& gameInfo)
    {
        phone.http().reply("game_info", replyOf(gameInfo));
        phone.tap("intro0000");
        phone.waitUntil([this] { return !phone.shows("intro0000"); });
        phone.wait(0.3s);
    }

    TestPhone phone;
};

} // namespace ivel::test
