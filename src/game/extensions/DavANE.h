#pragma once

#include "game/extensions/NativeExtension.h"

namespace ivel {

/// The maker's offerwall extension.
// UNFINISHED
class DavANE : public ExtensionWrapper<DavANE>
{
public:
    DavANE() : ExtensionWrapper("DavANE") {}

    std::string isWifi() { return call("is_wifi"); }
    std::string startadzel() { return call("ad_zel"); }
};

} // namespace ivel
