#pragma once

#include <optional>
#include <string>

namespace ivel {

/// One notice of the game info: a text for the message box, or the name of a picture.
struct NoticeData
{
    std::string type; ///< "notice_new" for a text, "notice_img" for a picture.
    int sdate = 0;
    int edate = 0;
    std::string desc_k; ///< The text or the picture's name, for Korean players.
    std::string desc_e; ///< The same for everybody else.
    /// The action: "dav", "adpop", "tapjoy" or an address. A text without one is shown with OK alone.
    std::optional<std::string> data;
    double ver_min = 0; ///< The versions that show the notice; not a number when the server named none.
    double ver_max = 0;
};

} // namespace ivel
