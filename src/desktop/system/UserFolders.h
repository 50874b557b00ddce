#pragma once

#include <filesystem>

namespace ivel::desktop {

/// The user's folders in which the desktop keeps what a phone would.
struct UserFolders
{
    std::filesystem::path data;     ///< $XDG_DATA_HOME/ivel
    std::filesystem::path pictures; ///< ivel in the Pictures folder; plays "/sdcard"

    std::filesystem::path storage() const { return data / "storage"; } ///< the application's storage
    std::filesystem::path device() const { return data / "device"; }   ///< what the phone itself keeps

    /// Follows the XDG conventions. No folder is made before something is written to it.
    static UserFolders find();
};

} // namespace ivel::desktop
