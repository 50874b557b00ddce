#pragma once

#include "engine/picture/Bitmap.h"
#include "game/Lang.h"
#include "game/Settings.h"
#include "game/Singleton.h"
#include "platform/Phone.h"

#include <memory>
#include <string>
#include <vector>

namespace ivel {

class Engine;

/// What start-up finds out. Main writes it, and everything reads it.
struct RunState
{
    Lang LANG = Lang::en;
    double GAME_VERSION = 1;
    std::string DEVICE_ID;
    /// Empty until the advertising-id provider has answered.
    std::string AD_ID;
    /// How far the view is moved down; above 0 only on iOS screens of 3:2 and narrower.
    int SAFE_HEIGHT = 0;
    /// Game fixes it before any screen exists; see Game::adMaskY.
    int adMaskY = 0;
};

/// One run of the application, from its start to its exit. It owns the engine and the managers (Run.cpp states their
/// order), and is the way from any game code to the phone, the engine, the settings and chance. There is one at a time.
class Run : Singleton<Run>
{
public:
    Run(platform::Phone& phone, Settings settings, PixelSize screenSize);
    ~Run();

    static platform::Phone& phone() { return getInstance()._phone; }
    static Engine& engine() { return *getInstance()._engine; }
    static const Settings& settings() { return getInstance()._settings; }
    static RunState& state() { return getInstance()._state; }

    static bool isAndroid() { return settings().PLATFORM == Platform::ANDROID; }
    static bool isIos() { return settings().PLATFORM == Platform::IOS; }

    /// A uniform draw from [0, 1).
    static double draw() { return phone().chance.draw(); }
    /// One draw, spread evenly over 0 to count - 1.
    static int drawBelow(int count) { return phone().chance.below(count); }
    /// One draw, true with the given probability. Not-a-number never wins.
    static bool chance(double probability) { return draw() < probability; }

    /// Takes over an object that was made on first use. It outlives the managers, which may still need it as they end.
    static void adopt(std::shared_ptr<void> object) { getInstance()._adopted.push_back(std::move(object)); }

private:
    friend class Singleton<Run>;
    struct Members;

    platform::Phone& _phone;
    const Settings _settings;
    RunState _state;
    std::unique_ptr<Engine> _engine;
    std::vector<std::shared_ptr<void>> _adopted;
    std::unique_ptr<Members> _members;
};

} // namespace ivel
