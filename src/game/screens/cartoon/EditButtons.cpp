#include "game/screens/cartoon/EditButtons.h"

#include "engine/display/Button.h"
#include "game/Assets.h"
#include "game/Lang.h"

#include <array>

namespace ivel {
namespace {

struct Look
{
    std::string_view family;
    Point place;
    /// Whether it has a pair of faces for each language.
    bool worded = false;

    const Texture& face(bool down) const
    {
        return Assets::getCartoon().getTexture(family, (worded ? byLang(0, 4, 2) : 0) + (down ? 1 : 0));
    }
};

/// In the order of EditButtons::Kind; the top row leaves room above it for the event button.
constexpr std::array<Look, 5> LOOKS{{
    {"caTextBtn", {567, 100}, true},
    {"caRotateBtn", {567, 164}},
    {"caCharBtn", {628, 164}},
    {"caBgBtn", {567, 228}},
    {"caRemBtn", {628, 228}},
}};

} // namespace

EditButtons::EditButtons()
{
    for (const Look& look : LOOKS)
        _buttons.push_back(addAt<Button>(look.place, look.face(false), look.face(true)));
}

void EditButtons::setDim(bool dim)
{
    for (std::size_t i = 0; i < LOOKS.size(); ++i)
        _buttons[i]->setUpState(LOOKS[i].face(dim));
}

} // namespace ivel
