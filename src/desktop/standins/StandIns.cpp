/*
 * Plays the phone's alerts, album, share sheet and extensions on top of one shared set of
 * surroundings. Requests turn into dialogs, files and toasts, and answers return through
 * callbacks: a pressed button answers from its dialog, and a saved picture is reported through the
 * outbox.
 */
#include "desktop/standins/StandIns.h"

#include "desktop/standins/DeviceServices.h"
#include "desktop/standins/Dialog.h"
#include "desktop/standins/SharePanel.h"
#include "desktop/standins/ads/Extensions.h"

namespace ivel::desktop {

namespace {

constexpr std::string_view ALBUM_FOLDER = "/sdcard/Album/";

} // namespace

platform::Handle StandIns::show(platform::Alert alert, std::function<void(std::size_t)> onButton)
{
    platform::Callback<std::size_t> caller;
    platform::Handle handle = caller.bind(std::move(onButton));

    DialogContent content{.title = std::move(alert.title), .message = std::move(alert.message)};
    // Each button keeps a copy of the callback and its own index, so pressing the second one
    // answers 1.
    for (std::size_t index = 0; index < alert.buttons.size(); ++index)
        content.buttons.push_back({alert.buttons[index], [caller, index] { caller.answer(index); }});
    Dialog::open(_phone.panels, std::move(content));
    return handle;
}

platform::Handle StandIns::saveToAlbum(platform::ByteView jpeg, std::function<void()> onSaved)
{
    const std::string path = std::string(ALBUM_FOLDER) + std::to_string(_phone.clock.epochTime().count()) + ".jpg";
    // A failed write returns an empty handle, with no toast and no call of onSaved.
    if (!_phone.storage.write(path, jpeg))
        return {};
    _phone.toasts.show(_phone.storage.placeOf(path));
    return _phone.outbox.answerLater(std::move(onSaved));
}

void StandIns::openShareSheet(const platform::SharedPost& post)
{
    openSharePanel(_phone.panels, post.service, post.picture, post.message + post.link);
}

std::unique_ptr<platform::ExtensionContext> StandIns::createContext(std::string_view extensionId)
{
    if (DeviceServices::serves(extensionId))
        return std::make_unique<DeviceServices>(_phone);
    // The contexts for ads and offers hold references into this object, so they must not outlive
    // it.
    if (extensionId == AdExtension::ID)
        return std::make_unique<AdExtension>(_ads, _phone.outbox);
    if (extensionId == OfferwallExtension::ID)
        return std::make_unique<OfferwallExtension>(_offerwall);
    return nullptr;
}

} // namespace ivel::desktop
