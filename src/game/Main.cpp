/*
 * Starts the game in timed steps and then answers the phone's events. The constructor settles the
 * player's ids and language, shows the splash and sets two timers: the first makes the stage and
 * the Game, the second takes the splash away and starts the title. The second step uses what the
 * first has made, so their order matters. Listeners for the Back key and the lifecycle are added
 * only once the Game exists, because their handlers use it.
 */
#include "game/Main.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/StageSize.h"
#include "game/manager/AdMgr.h"
#include "game/manager/LocalFile.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopExit.h"
#include "game/util/Text.h"

#include <charconv>

namespace ivel {
namespace {

// Must stay below SPLASH_TIME + SPLASH_FADE, here 0.1 against 0.7 seconds, since removeLogo needs
// the Game. The scheduler counts frames, so slow loading cannot swap the two.
constexpr Seconds ROOT_DELAY = 0.1s;
constexpr Seconds SPLASH_TIME = 0.4s;
constexpr Seconds SPLASH_FADE = 0.3s;

/// How the design area is fitted to a screen.
struct ScreenShape
{
    std::string_view splash;
    float stageHeight;
    int safeHeight;
};

ScreenShape shapeOf(PixelSize screen)
{
    if (!Run::isIos())
        return {"logo", STAGE_HEIGHT, 0};
    // Compares width to height with 3:2 in whole numbers, without rounding. 1136x640 gives 352 and
    // is wider, 1024x768 gives -256 and is narrower, and 960x640 gives exactly 0.
    const int againstThreeByTwo = 2 * screen.width - 3 * screen.height;
    if (againstThreeByTwo > 0)
        return {"logo169", STAGE_HEIGHT, 0};
    if (againstThreeByTwo < 0)
        return {"logo43", 600, 60};
    return {"logo32", 532, 26};
}

double versionOf(std::string_view text)
{
    // Remains 1 if the text does not start with a number. Parsing ends at the first character that
    // does not fit, so "1.2.3" gives 1.2.
    double version = 1;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

std::string madeUpDeviceId()
{
    constexpr std::size_t MOST_DIGITS = 16;
    const std::string number = decimalText(Run::draw());
    const std::size_t point = number.find('.');
    // Takes up to 16 digits after the point, so "0.4821" gives "none4821"; without a point the id
    // is just "none".
    return "none" + (point == std::string::npos ? "" : number.substr(point + 1, MOST_DIGITS));
}

/// The id of the first start, for as long as its file can be read.
std::string keptDeviceId()
{
    std::string id = DEVICE_ID_FILE.read()["id"].asString();
    if (!id.empty())
        return id;

    id = Run::phone().identity.deviceId();
    // An id of "0" counts as none, like an empty one.
    if (id.empty() || id == "0")
        id = madeUpDeviceId();
    // Also keeps a made-up id, so that the next start finds the same one.
    DEVICE_ID_FILE.write(amf::Value::object({{"id", id}}));
    return id;
}

void setAdid(const std::string& id)
{
    // An empty id is stored here too, but leaves DEVICE_ID as identify set it.
    Run::state().AD_ID = id;
    if (Run::isIos() && !id.empty())
        Run::state().DEVICE_ID = id;
}

} // namespace

Main::Main(platform::Phone& phone, const Settings& settings, PixelSize screenSize) : _run(phone, settings, screenSize)
{
    Run::state().GAME_VERSION = versionOf(settings.versionNumber);
    identify();
    if (!settings.debug)
        AdMgr::getInstance().preLoad();
    // lang() reads this, so it has to be set before anything that chooses its texts by language is
    // built.
    Run::state().LANG = langOfLocale(phone.identity.locale().name);

    showSplash();
    if (Run::isAndroid())
        _popExit = Run::engine().overlay().add<PopExit>(*this);
    layOutOverlay();
    Run::engine().onResize(_scope, [this] { layOutOverlay(); });

    SoundMgr::getInstance().init();
    Assets::setContentScaleFactor(1);
    _scope.after(ROOT_DELAY, [this] { createStageScreen(); });
}

// Members end in reverse order: _scope goes first, and with it the timers and listeners that call
// into this object, while _run outlasts everything that uses the engine.
Main::~Main() = default;

void Main::touchableGame(bool touchable)
{
    // There is no Game until createStageScreen has run; until then the call does nothing.
    if (_game)
        _game->setTouchable(touchable);
}

void Main::identify()
{
    RunState& state = Run::state();
    if (Run::settings().debug) {
        state.DEVICE_ID = "test-device";
        state.AD_ID = "test-advertising-id";
        return;
    }
    // On iOS the advertising id replaces this one. Players without any must not all pass for the same player.
    state.DEVICE_ID = Run::isIos() ? madeUpDeviceId() : keptDeviceId();
    // Comes after DEVICE_ID is set, so that even an immediate answer is not overwritten by the
    // made-up id.
    _scope.hold(Run::phone().identity.askAdvertisingId(setAdid));
}

void Main::showSplash()
{
    const std::string_view picture = shapeOf(Run::engine().screenSize()).splash;
    _splash = Run::engine().overlay().add<Image>(Assets::getTexture(picture));
    // From here on the image alone holds the picture, which so goes with it.
    Assets::removeBitmap(picture);

    _scope.tween(*_splash, SPLASH_FADE, {.tint = WHITE, .delay = SPLASH_TIME});
    _scope.after(SPLASH_TIME + SPLASH_FADE, [this] { removeLogo(); });
}

void Main::layOutOverlay()
{
    const PixelSize screen = Run::engine().screenSize();
    // The splash is null after removeLogo, and the exit popup is null except on Android, yet
    // resizes keep coming.
    if (_splash)
        _splash->setSize(screen.width, screen.height);
    if (_popExit)
        _popExit->setPosition(std::floor(screen.width * 0.5f), std::floor(screen.height * 0.5f));
}

void Main::createStageScreen()
{
    Engine& engine = Run::engine();
    const ScreenShape shape = shapeOf(engine.screenSize());
    // The safe height and the stage size are set before the Game is made, so its constructors can
    // rely on them.
    Run::state().SAFE_HEIGHT = shape.safeHeight;
    engine.setStageSize(STAGE_WIDTH, shape.stageHeight, shape.safeHeight);
    engine.setShowStats(Run::settings().showStat);
    _game = engine.stage().add<Game>();

    platform::Application& application = Run::phone().application;
    application.keepAwake(true);
    _scope.hold(application.backKey.listen([this] { keyboardEvent(); }));
    _scope.hold(application.deactivated.listen([this] { deactivateHandler(); }));
    _scope.hold(application.activated.listen([this] { activateHandler(); }));
    _scope.hold(application.closing.listen([] { SaveMgr::getInstance().saveLocal(); }));
}

void Main::removeLogo()
{
    _splash->removeFromParent();
    // Drops the last hold on the splash, and tells layOutOverlay to skip it from now on.
    _splash.reset();
    _game->init();
}

void Main::keyboardEvent()
{
    // Saves first, so the state is stored whatever follows from showExit.
    SaveMgr::getInstance().saveLocal();
    AdMgr::getInstance().showExit();
}

// Does not save; among the handlers here, only those for the Back key and closing do.
void Main::deactivateHandler()
{
    Run::phone().application.keepAwake(false);
    _game->pauseGame();
    Run::engine().stop();
    OfferwallMgr::getInstance().igawEnd();
}

void Main::activateHandler()
{
    // Undoes deactivateHandler: the engine runs again before the sound and the offerwall resume.
    Run::engine().start();
    Run::phone().application.keepAwake(true);
    _game->continueGame();
    OfferwallMgr::getInstance().igawStart();
    AdMgr::getInstance().activeAdOru();
}

} // namespace ivel
