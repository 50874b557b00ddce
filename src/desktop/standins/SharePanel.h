#pragma once

#include "platform/Bytes.h"

#include <string>

namespace ivel::desktop {

class PanelLayer;

/// Stands in for the share chooser and the share sheet: it shows what would be shared, and sends it nowhere.
void openSharePanel(PanelLayer& layer, std::string title, platform::ByteView picture, const std::string& details);

} // namespace ivel::desktop
