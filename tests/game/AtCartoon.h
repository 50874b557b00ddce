#pragma once

#include "game/manager/LocalFile.h"
#include "game/objects/CartoonData.h"
#include "game/objects/TalkBoxObj.h"
#include "game/screens/InCartoon.h"
#include "game/ui/PopMsg.h"
#include "support/TestPhone.h"

#include <gtest/gtest.h>

namespace ivel::test {

/// Launches, and goes to a cartoon maker whose scene list has arrived.
inline void goToCartoon(TestPhone& phone)
{
    phone.goToHub();
    phone.tap("cartoonBtn");
    phone.settle();
    phone.wait(2s);
}

/// Taps one of the scenes that the list shows at its start.
inline void pickScene(TestPhone& phone, int scene)
{
    phone.tapAt({746, 40 + 72 * static_cast<float>(scene)});
}

inline void endTyping(TestPhone& phone)
{
    phone.tapAt({620, 30});
}

inline void say(TestPhone& phone, std::string_view words)
{
    phone.tap("caTextBtn");
    phone.retype(words);
    endTyping(phone);
}

inline void giveTitle(TestPhone& phone, const std::string& title)
{
    phone.tapAt({340, 35});
    phone.retype(title + "\n");
}

inline CartoonData savedPanel(int panel)
{
    CartoonData record;
    record.setData(CARTOON_FILE.read()["data" + std::to_string(panel)]);
    return record;
}

/// A run in the cartoon maker in which no chance is ever won.
class AtCartoon : public testing::Test
{
protected:
    explicit AtCartoon(PhoneOptions options = {}) : phone(std::move(options))
    {
        phone.chance().fix(ScriptedChance::NEVER);
        goToCartoon(phone);
    }

    void confirm(std::string_view key)
    {
        ASSERT_EQ(PopMsg::getInstance().key(), key);
        phone.wait(0.4s);
        phone.tap("yesBtn");
        phone.wait(0.4s);
    }

    TestPhone phone;
};

} // namespace ivel::test
