#pragma once

#include "platform/Extensions.h"

namespace ivel::desktop {

struct Surroundings;

/// The native half of the device-services extension: toasts, the share chooser, the screen's measure and the other
/// applications. It knows no contacts and no phone number, and the desktop needs no media scan.
class DeviceServices : public platform::ExtensionContext
{
public:
    static bool serves(std::string_view extensionId);

    explicit DeviceServices(Surroundings& surroundings) : _phone(surroundings) {}

    platform::NativeValue call(std::string_view function, const std::vector<platform::NativeValue>& arguments) override;

private:
    bool startApp(const std::string& id);
    void shareImage(const std::string& path, const std::string& title);

    Surroundings& _phone;
};

} // namespace ivel::desktop
