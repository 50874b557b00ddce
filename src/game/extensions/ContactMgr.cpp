/*
 * Fills in the parts of the device-services wrapper that do more than forward one short call: the
 * remembered support check and the two share requests.
 */
#include "game/extensions/ContactMgr.h"

namespace ivel {
namespace {

bool askIfSupported()
{
    try {
        const auto context = Run::phone().extensions.createContext(ContactMgr::EXTENSION_ID);
        return context && platform::valueOr<bool>(context->call("contactEditorIsSupported"));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool ContactMgr::isSupported()
{
    std::optional<bool>& answer = getInstance()._isSupp;
    // A failed ask is stored as false too, so the native side is not asked again while this
    // instance lives.
    if (!answer)
        answer = askIfSupported();
    return *answer;
}

std::string ContactMgr::shareImage(const std::string& fileurl, const std::string& popName, const std::string& subject,
                                   const std::string& content)
{
    return call("ShareImage", {fileurl, popName, subject, content});
}

std::string ContactMgr::shareTxt(const std::string& popName, const std::string& subject, const std::string& content)
{
    return call("ShareTxt", {popName, subject, content});
}

} // namespace ivel
