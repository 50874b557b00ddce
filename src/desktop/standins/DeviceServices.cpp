/*
 * Answers an extension's calls by name, using the simulated phone's applications, toasts, panels
 * and storage. Queries return their value at once, while toasts and sharing act on the phone and
 * return an empty value. Starting an application and sharing a picture take several steps and have
 * methods of their own.
 */
#include "desktop/standins/DeviceServices.h"

#include "desktop/standins/SharePanel.h"
#include "desktop/standins/Surroundings.h"
#include "desktop/standins/ads/Store.h"

namespace ivel::desktop {

using platform::NativeValue;

namespace {

/// A phone held sideways, in density-independent pixels.
constexpr int SCREEN_WIDTH_DP = 600;
constexpr int SCREEN_HEIGHT_DP = 360;

} // namespace

bool DeviceServices::serves(std::string_view extensionId)
{
    return extensionId == "com.oru.ContactMgr" || extensionId == "com.oru.extensions.ContactMgr";
}

NativeValue DeviceServices::call(std::string_view function, const std::vector<NativeValue>& arguments)
{
    // A missing argument reads as empty text, so a short argument list never reaches past its end.
    const auto text = [&](std::size_t index) {
        return index < arguments.size() ? platform::valueOr<std::string>(arguments[index]) : std::string();
    };

    if (function == "contactEditorIsSupported")
        return true;
    if (function == "GetDp")
        return SCREEN_HEIGHT_DP;
    if (function == "GetWDp")
        return SCREEN_WIDTH_DP;
    if (function == "isInstalledApp")
        return _phone.apps.isInstalled(text(0));
    if (function == "isRunningApp")
        return _phone.apps.isRunning(text(0));
    if (function == "startApp")
        return startApp(text(0));

    // For text sharing, the first argument is passed on alone and the other two are joined by a
    // line break.
    if (function == "ToastMsg")
        _phone.toasts.show(text(0));
    else if (function == "ShareImage")
        shareImage(text(0), text(1));
    else if (function == "ShareTxt")
        openSharePanel(_phone.panels, text(0), {}, text(1) + '\n' + text(2));
    // Names that match nothing end here too, so an unknown function does nothing and raises no
    // error.
    return {};
}

bool DeviceServices::startApp(const std::string& id)
{
    // The other application opens only once the start has succeeded; otherwise the caller just
    // gets false.
    if (!_phone.apps.start(id))
        return false;
    openOtherApp(_phone, id);
    return true;
}

void DeviceServices::shareImage(const std::string& path, const std::string& title)
{
    // If the file cannot be read, the panel still opens, with an empty picture.
    const platform::Bytes picture = _phone.storage.read(path).value_or(platform::Bytes());
    openSharePanel(_phone.panels, title, picture, _phone.storage.placeOf(path));
}

} // namespace ivel::desktop
