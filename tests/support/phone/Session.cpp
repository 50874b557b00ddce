/*
 * One run of the game is put together here from the phone's clock, storage, chance and log, which
 * come from outside the session, and from recorders made for this run. The session itself acts as
 * keyboard and identity. Everything is wired into `_services` before the launch, and the game is
 * shut down before any of it is destroyed.
 */
#include "support/phone/Session.h"

#include "desktop/LocalHosts.h"
#include "engine/Engine.h"
#include "game/manager/AniMgr.h"
#include "support/TestPhone.h"

namespace ivel::test {

// Members are built in the order of the header, not of this list. `extensions` comes before
// `_options` and so reads the phone's own options, while the recorders are built after `_log`,
// which they need. The address listener is in place before the launch, so it also catches what the
// game asks for while starting.
Session::Session(TestPhone& phone, const std::string& serverUrl)
    : handset(phone.clock(), phone.storage(),
              {.openWebPage = [&phone](const std::string& url) { phone.native().note("browser.open", {url}); },
               .keepAwake = [this](bool on) { awake = on; }}),
      extensions(handset.standIns(), phone.native(), phone.options().missingExtensions), _options(phone.options()),
      _log(phone.native()),
      _urlListener(handset.urlAsked.listen([this](std::string_view url) { urls.emplace_back(url); })),
      _services{.application = handset,
                .clock = phone.clock(),
                .chance = phone.chance(),
                .storage = phone.storage(),
                .http = phone.http(),
                .audio = phone.audio(),
                .keyboard = *this,
                .alerts = _alerts,
                .extensions = extensions,
                .photos = _photos,
                .identity = *this,
                .networks = {_displayAds, _videoAds, _analytics, _adpopcorn, _nas}}
{
    handset.launch(_services, desktop::withLocalHosts(_options.settings, serverUrl), _options.screen);
    handset.engine().renderer().context().driver = _options.driver;
    // The game carries on past a label that the art lacks; a test must not.
    AniMgr::getInstance().getFactory().onUnknownLabel(
        _listening, [](std::string_view armature, std::string_view label) {
            throw std::logic_error("armature " + std::string(armature) + " has no label " + std::string(label));
        });
}

Session::~Session()
{
    // Members are destroyed only after this body, so the game can still use its services while it
    // shuts down.
    handset.shutDown();
}

platform::Locale Session::locale() const
{
    std::string name = _options.locale;
    // A locale set in the options wins over the language; any language but Korean and Japanese
    // falls back to "en-US".
    if (name.empty())
        name = _options.lang == Lang::ko ? "ko-KR" : _options.lang == Lang::ja ? "ja-JP" : "en-US";
    const auto dash = name.find('-');
    // "ko-KR" gives the region "KR", and a name without a dash gives an empty one.
    return {.name = name, .region = dash == name.npos ? "" : name.substr(dash + 1)};
}

std::string Session::deviceId() const
{
    // The note's result is not used here: the answer comes from the options alone.
    _log.note("identity.deviceId", {});
    return _options.deviceId;
}

platform::Handle Session::askAdvertisingId(std::function<void(const std::string&)> onAnswer)
{
    _log.note("identity.askAdvertisingId", {});
    // Without an id the question is still noted, but `onAnswer` is dropped uncalled.
    if (!_options.advertisingId)
        return {};
    return handset.standIns().surroundings().outbox.answerLater(std::move(onAnswer), *_options.advertisingId);
}

} // namespace ivel::test
