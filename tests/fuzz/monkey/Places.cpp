/*
 * Recognises which known screens and popups are on display by walking the visible display tree and
 * comparing each sprite's type with a table. The same table supplies the full set of names, from
 * which the monkey strikes off what it has seen, so a kind added here also becomes a place that it
 * must reach.
 */
#include "fuzz/monkey/Places.h"

#include "engine/Engine.h"
#include "game/manager/ads/AdOruImage.h"
#include "game/screens/InBoard.h"
#include "game/screens/InCartoon.h"
#include "game/screens/InGame.h"
#include "game/screens/InPhoto.h"
#include "game/screens/InSetup.h"
#include "game/screens/InStage.h"
#include "game/screens/Intro.h"
#include "game/ui/PopAwards.h"
#include "game/ui/PopCaQueen.h"
#include "game/ui/PopCartoon.h"
#include "game/ui/PopCartoonDeco.h"
#include "game/ui/PopDeco.h"
#include "game/ui/PopExit.h"
#include "game/ui/PopImgNotice.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopNewGame.h"
#include "game/ui/PopPhoto.h"
#include "game/ui/PopQueen.h"
#include "game/ui/PopRandVote.h"
#include "game/ui/PopStar.h"
#include "game/ui/PopTip.h"
#include "support/TestPhone.h"

namespace ivel::test {

namespace {

struct Kind
{
    std::string_view name;
    const std::type_info& type;
};

const Kind KINDS[] = {
    {"InBoard", typeid(InBoard)},
    {"InCartoon", typeid(InCartoon)},
    {"InGame", typeid(InGame)},
    {"InPhoto", typeid(InPhoto)},
    {"InSetup", typeid(InSetup)},
    {"InStage", typeid(InStage)},
    {"Intro", typeid(Intro)},
    {"PopAwards", typeid(PopAwards)},
    {"PopCaQueen", typeid(PopCaQueen)},
    {"PopCartoon", typeid(PopCartoon)},
    {"PopCartoonDeco", typeid(PopCartoonDeco)},
    {"PopDeco", typeid(PopDeco)},
    {"PopExit", typeid(PopExit)},
    {"PopImgNotice", typeid(PopImgNotice)},
    {"PopMsg", typeid(PopMsg)},
    {"PopNewGame", typeid(PopNewGame)},
    {"PopPhoto", typeid(PopPhoto)},
    {"PopQueen", typeid(PopQueen)},
    {"PopRandVote", typeid(PopRandVote)},
    {"PopStar", typeid(PopStar)},
    {"PopTip", typeid(PopTip)},
    {"AdOruImage", typeid(AdOruImage)},
};

// Adds a parent before its descendants and earlier children before later ones. Monkey::aim() takes
// the last entry as the topmost, so this order must stay.
void collect(const Sprite& parent, std::vector<Place>& found)
{
    for (const auto& child : parent.children()) {
        // An invisible child is skipped with everything below it, and a sprite without children
        // does not count as a place.
        const auto* sprite = child->visible() ? dynamic_cast<const Sprite*>(child.get()) : nullptr;
        if (!sprite || sprite->children().empty())
            continue;
        // typeid compares the exact dynamic type, so a subclass of a listed kind needs an entry of
        // its own.
        const Kind* kind = std::ranges::find_if(KINDS, [&](const Kind& some) { return some.type == typeid(*sprite); });
        if (kind != std::end(KINDS))
            found.push_back({kind->name, child.get()});
        collect(*sprite, found);
    }
}

} // namespace

std::set<std::string_view> allPlaces()
{
    std::set<std::string_view> names;
    for (const Kind& kind : KINDS)
        names.insert(kind.name);
    return names;
}

std::vector<Place> placesShown(TestPhone& phone)
{
    std::vector<Place> found;
    collect(phone.engine().stage(), found);
    // The overlay comes after the stage, so that its places end up last in the list.
    collect(phone.engine().overlay(), found);
    return found;
}

} // namespace ivel::test
