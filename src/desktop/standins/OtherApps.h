#pragma once

#include "platform/Storage.h"

#include <set>
#include <string>

namespace ivel::desktop {

/// The other applications on the phone, by their ids. They exist in name only: an installed one is a marker file, so
/// that it is still there in the next run, and none goes on running beyond this one.
class OtherApps
{
public:
    explicit OtherApps(platform::Storage& storage) : _storage(storage) {}

    bool isInstalled(const std::string& id) const { return _storage.exists(markerOf(id)); }
    void install(const std::string& id) { _storage.write(markerOf(id), {}); }
    void remove(const std::string& id)
    {
        _storage.remove(markerOf(id));
        _running.erase(id);
    }

    bool isRunning(const std::string& id) const { return _running.contains(id); }
    /// Fails for one that is not installed.
    bool start(const std::string& id)
    {
        if (isInstalled(id))
            _running.insert(id);
        return isRunning(id);
    }

private:
    static std::string markerOf(const std::string& id) { return "installed-app." + id; }

    platform::Storage& _storage;
    std::set<std::string> _running;
};

} // namespace ivel::desktop
