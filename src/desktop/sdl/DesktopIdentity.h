#pragma once

#include "platform/Identity.h"

namespace ivel::platform {
class Storage;
}

namespace ivel::desktop {

class Outbox;

/// The desktop's locale, and ids that tell nothing about the machine: it has no device id, so the game draws its own,
/// and the advertising id is a random one that is kept in a file.
class DesktopIdentity : public platform::Identity
{
public:
    /// `deviceFiles` are the phone's own, not the application's.
    DesktopIdentity(platform::Storage& deviceFiles, Outbox& outbox) : _deviceFiles(deviceFiles), _outbox(outbox) {}

    platform::Locale locale() const override;
    std::string deviceId() const override { return {}; }
    platform::Handle askAdvertisingId(std::function<void(const std::string&)> onAnswer) override;

private:
    std::string advertisingId();

    platform::Storage& _deviceFiles;
    Outbox& _outbox;
};

} // namespace ivel::desktop
