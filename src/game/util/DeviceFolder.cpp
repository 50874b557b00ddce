/*
 * Stores a JPEG, reports the outcome in a toast and passes the stored path on for sharing.
 */
#include "game/util/DeviceFolder.h"

#include "game/Run.h"
#include "game/extensions/ContactMgr.h"

namespace ivel {

std::string saveToDeviceFolder(const std::string& path, platform::ByteView jpeg)
{
    platform::Storage& storage = Run::phone().storage;
    ContactMgr& device = ContactMgr::getInstance();
    const std::string place = storage.placeOf(path);
    if (!storage.write(path, jpeg)) {
        device.toastMsg(byLang("파일 저장 실패! " + place, "File save failed!"));
        return {};
    }
    device.toastMsg(byLang("파일 저장 성공! ", "File saved! ") + place);
    // Scanned only after a successful write, because Android's gallery lists a new file once the
    // media scanner has indexed it.
    device.mediaScan(path);
    return path;
}

void shareSavedFile(const std::string& path)
{
    if (!path.empty())
        ContactMgr::getInstance().shareImage(path, byLang("공유", "SHARE"));
}

} // namespace ivel
