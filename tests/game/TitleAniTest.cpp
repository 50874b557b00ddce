/*
 * Opens the title in Korean, English and Japanese, a new phone for each, and checks that the
 * logo's rig has the label for that language and that the logo is wide enough and ends above the
 * tap text.
 */
#include "game/objects/ani/TitleAni.h"
#include "engine/armature/Armature.h"
#include "support/TestPhone.h"

#include <gtest/gtest.h>

namespace ivel::test {
namespace {

TEST(TitleAni, TheLogoComesInThePlayersLanguageAndFitsAboveTheTapText)
{
    for (const auto& [lang, label] : {std::pair{Lang::ko, "a1"}, {Lang::en, "a2"}, {Lang::ja, "a3"}}) {
        TestPhone phone({.lang = lang});
        phone.goToTitle();
        phone.wait(2s);
        const TitleAni* logo = phone.find<TitleAni>();
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->armature().rig().label(), label);

        const Rect bounds = logo->globalBounds();
        EXPECT_GT(bounds.width, 500);
        EXPECT_GE(bounds.y, 0);
        EXPECT_LT(bounds.bottom(), phone.boundsOf("taptostart").y);
        phone.screenshot(std::string("logo-") + label);
    }
}

} // namespace
} // namespace ivel::test
