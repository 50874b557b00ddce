#include "game/ui/PopImgNotice.h"

#include "game/net/Portal.h"
#include "game/ui/NoticeAction.h"
#include "game/util/PictureCache.h"

namespace ivel {

void PopImgNotice::init()
{
    if (_queue.empty())
        return;
    const Notice notice = std::move(_queue.front());
    _queue.pop_front();

    open();
    beginOpening([this] { hide(); });
    // The load ends with this opening, so a late picture can never pass for the next notice's.
    const std::string url = portalAddress("/upload/notice/" + notice.picture);
    PictureCache::notices().load(_opening, notice.picture, url, [this, action = notice.action](Bitmap picture) {
        setPicture(std::move(picture));
        keepEventButtonOff(this->picture());
        onPictureTouched([this, action] {
            followNoticeAction(action);
            hide();
        });
    });
}

void PopImgNotice::hide()
{
    dismiss();
    if (_queue.empty())
        dropPicture();
    else
        init();
}

} // namespace ivel
