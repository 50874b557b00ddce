#pragma once

#include "platform/Handle.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ivel::platform {

struct Alert
{
    std::string title;
    std::string message;
    std::vector<std::string> buttons; ///< their labels, left to right
};

/// The phone's own alert dialog, above everything that the game draws.
class Alerts
{
public:
    virtual ~Alerts() = default;

    /// Answers with the index of the button pressed, and not at all when the Back key dismisses the dialog.
    /// The dialog belongs to the phone: dropping the handle cancels the answer but leaves the dialog open.
    virtual Handle show(Alert alert, std::function<void(std::size_t button)> onButton) = 0;
};

} // namespace ivel::platform
