// The test phone's shortcuts: the only part of it that knows the game's screens.
#include "support/TestPhone.h"

#include "desktop/standins/Surroundings.h"

namespace ivel::test {

namespace {

constexpr std::string_view TITLE = "intro0000";
constexpr std::string_view SETUP_START = "selectStart";

/// Cancel comes first, so that closing a question never says yes to it.
constexpr std::string_view CLOSE_BUTTONS[] = {"noBtn", "yesBtn", "xBtn"};
constexpr int MOST_POPUPS = 20;

/// From the tap that starts a screen switch to the last popup that the arrival can bring.
constexpr Seconds ARRIVAL = 2s;
constexpr Seconds CLOSING = 0.6s;

} // namespace

void TestPhone::goToTitle()
{
    launch();
    waitUntil([this] { return shows(TITLE) && (canTap(TITLE) || surroundings().panels.hasModal()); });
}

void TestPhone::goToHub()
{
    goToTitle();
    closePopups();
    tap(TITLE);
    waitUntil([this] { return !shows(TITLE); });
    settle();
    if (shows(SETUP_START)) {
        tap(SETUP_START);
        settle();
    }
}

void TestPhone::settle()
{
    wait(ARRIVAL);
    closePopups();
}

void TestPhone::closePopups()
{
    for (int closed = 0; closed < MOST_POPUPS; ++closed) {
        const auto* button =
            std::ranges::find_if(CLOSE_BUTTONS, [this](std::string_view name) { return canTap(name); });
        if (surroundings().panels.hasModal())
            back();
        else if (button != std::end(CLOSE_BUTTONS))
            tap(*button);
        else
            return;
        wait(CLOSING);
    }
    fail("a popup does not close");
}

} // namespace ivel::test
