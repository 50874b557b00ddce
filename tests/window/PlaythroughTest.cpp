#include "engine/display/Image.h"
#include "engine/picture/Codecs.h"
#include "engine/render/Painter.h"
#include "game/Assets.h"
#include "support/BareRun.h"
#include "window/Desk.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <thread>

namespace ivel::test {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

constexpr const char* NICKNAME = "Mimosa";

constexpr auto BETWEEN_LOOKS = 300ms;
constexpr int LOOKS_BEFORE_CLOSING = 5;
constexpr int LOOKS_BEFORE_BACK = 12;
/// Only ends a run that is stuck; it says nothing about speed.
constexpr auto PATIENCE = 120s;

std::string contentOf(const fs::path& file)
{
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

/// The real program in a real window, known only by what it shows and by the files it leaves.
/// Chance and time are real too, so the player reacts to what is on the screen instead of following a script.
class Playthrough : public ::testing::Test
{
protected:
    using Pictures = std::vector<Bitmap>;

    /// The upper two thirds of a picture as it shows; some buttons carry counters below.
    Bitmap picture(const Texture& texture, float scale = 1)
    {
        Image image(texture);
        image.setScale(scale);
        const PixelSize size{static_cast<int>(image.width()), static_cast<int>(image.height() * 2 / 3)};
        Painter painter;
        image.render(painter, PaintState::onto(size, {}));
        return _art.driven().renderer().drawToBitmap(painter.batches(), size, {});
    }

    void start()
    {
        _game.emplace(std::vector<std::string>{"env", "-i", "HOME=" + _home.path().string(), "LANG=en_US.UTF-8",
                                               "DISPLAY=" + desk.display(), "SDL_AUDIODRIVER=dummy", IVEL_PROGRAM});
        desk.takeWindow();
    }

    bool sees(const Bitmap& sight) const { return findOnScreen(desk.look(), sight).has_value(); }

    bool clickAny(const Pictures& buttons)
    {
        const Bitmap screen = desk.look();
        for (const Bitmap& button : buttons) {
            if (const auto place = findOnScreen(screen, button)) {
                desk.click(*place);
                return true;
            }
        }
        return false;
    }

    /// Clicks the first of the buttons that shows, and closes whatever is in the way, until the goal is reached.
    void playUntil(std::string_view goal, const std::function<bool()>& reached, const Pictures& buttons)
    {
        const auto limit = WallClock::now() + PATIENCE;
        for (int idleLooks = 0; !reached(); std::this_thread::sleep_for(BETWEEN_LOOKS)) {
            if (WallClock::now() > limit || (_game->exitCode() && !reached()))
                giveUp(goal);
            if (clickAny(buttons) || (idleLooks >= LOOKS_BEFORE_CLOSING && clickAny(_closers)))
                idleLooks = 0;
            else if (++idleLooks % LOOKS_BEFORE_BACK == 0)
                desk.press("Escape"); // An ad, or an alert of the phone.
        }
    }

    void playUntilSeen(std::string_view goal, const Bitmap& sight, const Pictures& buttons)
    {
        playUntil(
            goal, [&] { return sees(sight); }, buttons);
    }

    void playUntilWritten(const fs::path& file, const Pictures& buttons)
    {
        playUntil(
            file.filename().string(), [&] { return fs::exists(file); }, buttons);
    }

    /// Leaves by the Back key and the exit question. Gives the program's exit code.
    int leave()
    {
        playUntil("the exit", [this] { return _game->exitCode().has_value(); },
                  {picture(Assets::getTexture("exitOk0002"))});
        return _game->wait();
    }

    fs::path stored(const std::string& name) const
    {
        return _home.path() / ".local/share/ivel/storage" / ("com.oru.glivel." + name);
    }
    fs::path album() const { return _home.path() / "Pictures/ivel/FASHION_IVEL"; }

    Desk desk;

private:
    [[noreturn]] void giveUp(std::string_view goal)
    {
        const platform::Bytes png = encodePng(desk.look());
        std::ofstream(IVEL_LAST_SIGHT, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
        throw std::runtime_error("did not get to " + std::string(goal) + "; see " IVEL_LAST_SIGHT);
    }

    BareRun _art;
    TempFolder _home;
    std::optional<Process> _game;
    /// Cancel comes first, so that closing a question never says yes to it.
    const Pictures _closers{
        picture(Assets::getTexture("exitCancel0002")), picture(Assets::getPopup().getTexture("noBtn0001")),
        picture(Assets::getPopup().getTexture("yesBtn0001")), picture(Assets::getPopup().getTexture("xBtn0000"))};
};

TEST_F(Playthrough, FromAnEmptyHomeThroughEveryRoomToASecondStart)
{
    constexpr float HUB_SCALE = 0.95f;
    const Bitmap title = picture(Assets::getIntro().getTexture("soundBtn0000"));
    const Bitmap setupStart = picture(Assets::getSetup().getTexture("selectStart0001"));
    const Bitmap toStudio = picture(Assets::getAtlas().getTexture("cameraBtn0000"), HUB_SCALE);
    const Bitmap toStage = picture(Assets::getAtlas().getTexture("stageBtn0000"), HUB_SCALE);
    const Bitmap toCartoon = picture(Assets::getAtlas().getTexture("cartoonBtn0000"), HUB_SCALE);
    const Bitmap shutter = picture(Assets::getPhoto().getTexture("photoStartBtn0001"));
    const Bitmap back = picture(Assets::getPhoto().getTexture("backBtn0000"));
    const Bitmap startShow = picture(Assets::getStage().getTexture("startShow0001"));
    const Bitmap endShow = picture(Assets::getStage().getTexture("endShow0001"));
    const auto passTitle = [&] {
        playUntilSeen("the title", title, {});
        playUntil("the end of the title",
                  [&] {
                      desk.click({400, 420});
                      return !sees(title);
                  },
                  {});
    };

    start();
    passTitle();
    playUntilSeen("the setup screen", setupStart, {});
    const Bitmap rename = picture(Assets::getSetup().getTexture("modifyBtn0000"));
    const auto nicknameIsKept = [&] { return contentOf(stored("data2")).find(NICKNAME) != std::string::npos; };
    playUntil("the nickname",
              [&] {
                  if (!nicknameIsKept() && clickAny({rename})) {
                      desk.press("BackSpace", 20);
                      desk.type(NICKNAME);
                      desk.press("Return");
                  }
                  return nicknameIsKept();
              },
              {});
    playUntilSeen("the hub", toStudio, {setupStart});

    playUntilWritten(album(), {picture(Assets::getPhoto().getTexture("saveBtn0001")), shutter, toStudio});
    playUntilSeen("the board", picture(Assets::getBoard().getTexture("orderMainBtn0007")),
                  {picture(Assets::getPopup().getTexture("yesBtn0001")),
                   picture(Assets::getPhoto().getTexture("uploadBtn0002")), shutter});
    playUntilSeen("the hub", toStudio, {back});

    const Bitmap randomDances = picture(Assets::getStage().getTexture("randomBtn0001"));
    playUntil("a show",
              [&] {
                  clickAny({randomDances});
                  return sees(endShow);
              },
              {startShow, toStage});
    playUntilSeen("the hub", toStudio, {endShow, back});

    const Bitmap randomStrip = picture(Assets::getCartoon().getTexture("randomBtn0001"));
    playUntil("a cartoon", [&] { return clickAny({randomStrip}); }, {toCartoon});
    playUntilWritten(stored("cartoon"), {back});
    ASSERT_EQ(leave(), 0);

    const fs::path photo = *fs::directory_iterator(album());
    EXPECT_TRUE(contentOf(photo).starts_with("\xFF\xD8\xFF")) << photo << " is no JPEG";
    const std::string cartoon = contentOf(stored("cartoon"));

    // What a run killed while saving leaves behind, under a number that no process can have, in the storage, the
    // device folder and the album.
    const std::string draft = ".ivel-draft-" + std::to_string(std::stoi(contentOf("/proc/sys/kernel/pid_max")));
    const fs::path storage = stored("data2").parent_path();
    const std::array drafts = {storage / draft, storage.parent_path() / "device" / draft, album() / draft};
    for (const fs::path& file : drafts) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "half";
    }

    // Nobody clicks the setup screen's button now: only a remembered player gets to the hub.
    start();
    passTitle();
    playUntilSeen("the hub again", toStudio, {});
    ASSERT_EQ(leave(), 0);
    EXPECT_EQ(contentOf(stored("cartoon")), cartoon);
    EXPECT_TRUE(nicknameIsKept());
    for (const fs::path& file : drafts)
        EXPECT_FALSE(fs::exists(file)) << file;
}

} // namespace
} // namespace ivel::test
