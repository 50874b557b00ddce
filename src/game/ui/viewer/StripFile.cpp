/*
 * Turns a title into an unused file name and writes the JPEG bytes under it, with a default name
 * for an empty title.
 */
#include "game/ui/viewer/StripFile.h"

#include "game/Lang.h"
#include "game/Run.h"
#include "game/manager/board/ContestLists.h"
#include "game/util/DeviceFolder.h"

#include <algorithm>

namespace ivel {
namespace {

bool unfitForFileName(char byte)
{
    constexpr std::string_view RESERVED = R"(/\:*?"<>|)";
    // Where char is signed, the cast keeps UTF-8 bytes from 0x80 up from counting as negative and
    // being replaced like control characters.
    return static_cast<unsigned char>(byte) < ' ' || RESERVED.find(byte) != std::string_view::npos;
}

} // namespace

std::string saveStripFile(const std::string& title, platform::ByteView jpeg)
{
    std::string name = title.empty() ? byLang("패션이벨", "GV") : title;
    std::ranges::replace_if(name, unfitForFileName, '_');

    // The board lists only names that end in ".png", whatever the files hold.
    const std::string stem = std::string(ContestLists::CARTOON_FOLDER) + name;
    std::string path = stem + ".png";
    // With a_b.png already there, a strip titled a?b becomes a_b(1).png, and the next one
    // a_b(2).png.
    for (int copy = 1; Run::phone().storage.exists(path); ++copy)
        path = stem + "(" + std::to_string(copy) + ").png";
    return saveToDeviceFolder(path, jpeg);
}

} // namespace ivel
