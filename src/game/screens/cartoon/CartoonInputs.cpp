/*
 * Makes both inputs hidden and lets each hide itself when it loses the focus. The owner puts them
 * on the overlay, calls edit() for the one to type into, and takes both off again when it is done.
 */
#include "game/screens/cartoon/CartoonInputs.h"

#include "engine/Engine.h"
#include "engine/text/TextInput.h"
#include "game/Lang.h"
#include "game/Run.h"
#include "game/objects/CartoonData.h"
#include "game/objects/TalkBoxObj.h"

namespace ivel {
namespace {

constexpr float FONT_SIZE = 16;

std::shared_ptr<TextInput> makeInput(Point size, int mostChars, bool multiLine)
{
    const TextFormat format{.font = langFont(), .size = FONT_SIZE, .bold = true, .wrap = multiLine};
    auto input = std::make_shared<TextInput>(Run::engine().textFocus(), size.x, size.y,
                                             TextInputStyle{.format = format, .maxChars = mostChars});
    input->setVisible(false);
    // The input owns this listener, so a shared pointer in it would keep the input alive for good.
    input->onFocusOut(input->lifetime(), [&field = *input] { field.setVisible(false); });
    return input;
}

} // namespace

CartoonInputs::CartoonInputs()
    : title(makeInput({TITLE_AREA.width, TITLE_AREA.height}, MOST_TITLE_CHARS, false)),
      talk(makeInput(TalkBoxObj::TEXT_SIZE, CartoonData::MOST_TALK_CHARS, true))
{
    title->setPosition(TITLE_AREA.x, TITLE_AREA.y);
    // Its position now means the middle of the text, so it can be laid centre on centre over a
    // balloon.
    talk->setPivot(TalkBoxObj::TEXT_SIZE * 0.5f);
}

void CartoonInputs::putOnOverlay() const
{
    for (const auto& input : {title, talk})
        Run::engine().stageOverlay().addChild(input);
}

void CartoonInputs::takeOffOverlay() const
{
    for (const auto& input : {title, talk}) {
        // Ends a running edit while the input is still on the overlay.
        input->blur();
        input->removeFromParent();
    }
}

void CartoonInputs::edit(TextInput& input)
{
    input.setVisible(true);
    input.focus();
}

} // namespace ivel
