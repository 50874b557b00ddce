/*
 * Shows the picture and text meant for sharing in a sample dialog with a close button, under a
 * note in the game's language.
 */
#include "desktop/standins/SharePanel.h"

#include "desktop/standins/Dialog.h"
#include "desktop/standins/PanelStyle.h"
#include "engine/picture/Codecs.h"
#include "game/Lang.h"

namespace ivel::desktop {

void openSharePanel(PanelLayer& layer, std::string title, platform::ByteView picture, const std::string& details)
{
    const std::string note =
        byLang("휴대폰에서는 여기서 친구에게 보낼 수 있어요.", "スマホではここから友だちに送れます。",
               "On a phone, you could send this to a friend.");
    // A picture that cannot be decoded becomes an empty bitmap, so the text is still shown.
    Dialog::open(layer, {.title = std::move(title),
                         .picture = decodePicture(picture).value_or(Bitmap()),
                         .message = note + '\n' + details,
                         .buttons = {{style::closeLabel()}},
                         .sample = true});
}

} // namespace ivel::desktop
