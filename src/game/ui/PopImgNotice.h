#pragma once

#include "game/ui/PicturePopup.h"

#include <deque>
#include <string>

namespace ivel {

/// Shows the server's image notices, one after the other. A touch on a notice carries out its action and closes it.
class PopImgNotice : public PicturePopup
{
public:
    PopImgNotice(const Texture& closeButton, Sounds sounds) : PicturePopup(closeButton, sounds, CLOSE_WITHOUT_PICTURE)
    {}

    /// Queues a notice.
    void initData(const std::string& picture, const std::string& action) { _queue.push_back({picture, action}); }
    /// Opens the next notice, if there is one.
    void init();
    /// Closes the notice on show, and opens the next.
    void hide();

private:
    /// The event button holds the stage's top right corner, above this popup: a notice whose picture has not come
    /// keeps its way out to the left of it, on the same line.
    static constexpr Point CLOSE_WITHOUT_PICTURE{229, -214};

    struct Notice
    {
        std::string picture;
        std::string action;
    };

    std::deque<Notice> _queue;
};

} // namespace ivel
