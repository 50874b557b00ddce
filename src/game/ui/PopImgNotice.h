#pragma once

#include "game/ui/PicturePopup.h"

#include <deque>
#include <string>

namespace ivel {

/// Shows the server's image notices, one after the other. A touch on a notice carries out its action and closes it.
class PopImgNotice : public PicturePopup
{
public:
    PopImgNotice(const Texture& closeButton, Sounds sounds) : PicturePopup(closeButton, sounds) {}

    /// Queues a notice.
    void initData(const std::string& picture, const std::string& action) { _queue.push_back({picture, action}); }
    /// Opens the next notice, if there is one.
    void init();
    /// Closes the notice on show, and opens the next.
    void hide();

private:
    struct Notice
    {
        std::string picture;
        std::string action;
    };

    std::deque<Notice> _queue;
};

} // namespace ivel
