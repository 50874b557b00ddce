#pragma once

#include "engine/display/Sprite.h"
#include "engine/picture/Bitmap.h"
#include "engine/text/TextFormat.h"

#include <functional>
#include <string>

namespace ivel::desktop {

class PanelLayer;

struct DialogButton
{
    std::string label;
    /// Runs after the dialog has closed.
    std::function<void()> action;
};

struct DialogContent
{
    std::string title;
    Bitmap picture;
    std::string message;
    /// Left to right; the first is the highlighted one.
    std::vector<DialogButton> buttons;
    /// Marks the dialog as standing in for a service.
    bool sample = false;
};

/// A card in the middle of the screen, as tall as its content needs. Every button closes it, and so does the Back
/// key, without any action.
class Dialog : public Sprite
{
public:
    static void open(PanelLayer& layer, DialogContent content);

    explicit Dialog(DialogContent content);

private:
    void addText(const std::string& words, const TextFormat& format, float tallest);
    void addPicture(Bitmap picture);
    void addButtons(std::vector<DialogButton> buttons);

    float _filled = 0;
};

} // namespace ivel::desktop
