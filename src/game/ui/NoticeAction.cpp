#include "game/ui/NoticeAction.h"

#include "game/Run.h"
#include "game/manager/OfferwallMgr.h"

namespace ivel {

void followNoticeAction(std::string_view action)
{
    if (action == "dav")
        OfferwallMgr::getInstance().showDAV();
    else if (action == "adpop")
        OfferwallMgr::getInstance().showAdpop();
    else if (!action.empty() && action != "tapjoy") // a notice without an action only closes
        Run::phone().application.openUrl(action);
}

} // namespace ivel
