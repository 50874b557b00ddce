#pragma once

#include "game/Run.h"
#include "support/EngineDriver.h"
#include "support/GlContext.h"
#include "support/TempFolder.h"
#include "support/phone/FaultyStorage.h"
#include "support/phone/RecordingAudio.h"
#include "support/phone/ScriptedChance.h"
#include "support/phone/ScriptedHttp.h"
#include "support/phone/VirtualClock.h"

namespace ivel::test {

/// A run with its engine, art and managers but no screens, on a phone whose native side never answers.
/// A pixel is a stage unit.
class BareRun : public EngineDriver
{
public:
    // Run::engine() is a static call, so the engine is reached without going through _run.
    Engine& driven() override { return Run::engine(); }
    Stage& stage() { return driven().stage(); }
    RecordingAudio& audio() { return _audio; }

private:
    // One object plays six services, which is why _native is handed to the phone six times.
    struct NativeSide : platform::Application,
                        platform::Keyboard,
                        platform::Alerts,
                        platform::Extensions,
                        platform::Photos,
                        platform::Identity
    {
        void keepAwake(bool) override {}
        void openUrl(std::string_view) override {}
        void exit() override {}
        void beginEdit(const platform::EditArea&) override {}
        void endEdit() override {}
        // The callback is dropped uncalled, so no button of an alert is ever chosen.
        platform::Handle show(platform::Alert, std::function<void(std::size_t)>) override { return {}; }
        std::unique_ptr<platform::ExtensionContext> createContext(std::string_view) override { return nullptr; }
        platform::Handle saveToAlbum(platform::ByteView, std::function<void()>) override { return {}; }
        void openShareSheet(const platform::SharedPost&) override {}
        platform::Locale locale() const override { return {}; }
        std::string deviceId() const override { return {}; }
        platform::Handle askAdvertisingId(std::function<void(const std::string&)>) override { return {}; }

        platform::DisplayAds displayAds;
        platform::VideoAds videoAds;
        platform::Analytics analytics;
        platform::AdpopcornWall adpopcorn;
        platform::NasWall nas;
    };

    // Must stay the first member: a context has to be current before _run sets up its engine, and
    // until that engine is gone.
    GlContext _gl;
    TempFolder _folder;
    VirtualClock _clock{0s, 0s};
    ScriptedChance _chance{1};
    // Both roots lie inside _folder, which must therefore be declared earlier and outlive the
    // storage.
    FaultyStorage _storage{_folder.path() / "storage", _folder.path() / "sdcard"};
    ScriptedHttp _http{_clock};
    RecordingAudio _audio;
    NativeSide _native;
    platform::Phone _phone{
        _native,  _clock,  _chance,
        _storage, _http,   _audio,
        _native,  _native, _native,
        _native,  _native, {_native.displayAds, _native.videoAds, _native.analytics, _native.adpopcorn, _native.nas}};
    Run _run{_phone, {}, {800, 480}};
};

} // namespace ivel::test
