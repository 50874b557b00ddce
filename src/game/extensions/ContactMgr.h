#pragma once

#include "game/extensions/NativeExtension.h"

#include <optional>

namespace ivel {

/// The maker's device-services extension on Android: toasts, the media scanner, the share chooser, the screen's
/// measure and other applications. Every call answers at once.
class ContactMgr : public ExtensionWrapper<ContactMgr>
{
public:
    static constexpr std::string_view EXTENSION_ID = "com.oru.extensions.ContactMgr";
    static constexpr std::string_view VERSION = "1.1";

    ContactMgr() : ExtensionWrapper("ContactMgr") {}

    /// Asks the native side once in a run, through a context of its own.
    static bool isSupported();

    int getDp() { return call<int>("GetDp"); }
    int getWDp() { return call<int>("GetWDp"); }

    std::string toastMsg(const std::string& msg) { return call("ToastMsg", {msg}); }
    std::string mediaScan(const std::string& file) { return call("MediaScan", {file}); }
    std::string shareImage(const std::string& fileurl, const std::string& popName, const std::string& subject = {},
                           const std::string& content = {});
    std::string shareTxt(const std::string& popName, const std::string& subject, const std::string& content);

    bool isInstalledApp(const std::string& packageName) { return call<bool>("isInstalledApp", {packageName}); }
    bool isRunningApp(const std::string& packageName) { return call<bool>("isRunningApp", {packageName}); }
    bool startApp(const std::string& packageName) { return call<bool>("startApp", {packageName}); }

    std::vector<std::string> getContactsSimple() { return call<std::vector<std::string>>("getContactsSimple"); }
    std::string getMyPhoneNumber() { return call("getMyPhoneNumber"); }
    std::string getDeviceId() { return call("getDeviceId"); }

    void dispose() { disposeContext(); }

private:
    std::optional<bool> _isSupp;
};

} // namespace ivel
