/*
 * Turns item numbers into animation labels and plays them on the child armatures of one body.
 * `wear` and `change` both end in `put`, which records the item, runs the category's rows of
 * `FITTINGS` and then does what the table can't express: hair sides, tints, lip colour and hands.
 * Colours and the hair's direction are only stored when set, and become visible with the next
 * `put` of their category. Hand shapes are stored too, because skin and gloves need them again for
 * their labels.
 */
#include "game/objects/ani/Dresser.h"

#include "engine/armature/Rig.h"
#include "game/custom/InGameConst.h"
#include "game/custom/Palette.h"

#include <algorithm>
#include <span>
#include <string>

namespace ivel {
namespace {

/// A bone of the character, or a bone inside that bone's child armature.
struct Part
{
    std::string_view bone;
    std::string_view inner = {};
};

constexpr Part HAIR[] = {{"Hair_1"}, {"Hair_2"}, {"Hair_3"}, {"Hair_4"}};
constexpr Part LASHES[] = {{"Eyes", "lashL"}, {"Eyes", "lashR"}};
constexpr Part EYEBALLS[] = {{"Eyes", "eyeL"}, {"Eyes", "eyeR"}};
constexpr Part FRECKLES[] = {{"Eyes", "frecklesL"}, {"Eyes", "frecklesR"}};
constexpr Part MOUTH[] = {{"Mouth"}};
// Most of these lie one level below the bones that garments use: "Body_1" itself plays the top's
// label, while the "Body_1" inside it plays the skin's. So the two can change independently.
constexpr Part SKIN[] = {
    {"Head"},
    {"Nose"},
    {"Body_1", "Body_1"},
    {"Body_2", "Body_2"},
    {"L_arm_1", "Arm_1"},
    {"L_arm_2", "Arm_2"},
    {"R_arm_1", "Arm_1"},
    {"R_arm_2", "Arm_2"},
    {"L_leg_1", "Leg_1"},
    {"L_leg_2", "Leg_2"},
    {"L_leg_3", "Leg_3"},
    {"R_leg_1", "Leg_1"},
    {"R_leg_2", "Leg_2"},
    {"R_leg_3", "Leg_3"},
};
constexpr Part CAP[] = {{"Headband"}, {"Headband_back"}};
constexpr Part UPPER_BODY[] = {{"Body_1"}, {"Cape"}, {"L_arm_1"}, {"L_arm_2"}, {"R_arm_1"}, {"R_arm_2"}};
constexpr Part LOWER_BODY[] = {
    {"Body_2"},
    {"Skirt"},
    {"Skirt_back"},
    {"L_leg_1", "Pants_2"},
    {"R_leg_1", "Pants_2"},
    {"L_leg_2", "Pants_3"},
    {"R_leg_2", "Pants_3"},
    {"L_skirt"},
    {"R_skirt"},
};
constexpr Part STOCKINGS[] = {
    {"L_leg_1", "Stocking_1"}, {"R_leg_1", "Stocking_1"}, {"L_leg_2", "Stocking_2"},
    {"R_leg_2", "Stocking_2"}, {"L_leg_3", "Stocking_3"}, {"R_leg_3", "Stocking_3"},
};
constexpr Part FEET[] = {{"L_leg_3", "Shoes_1"}, {"R_leg_3", "Shoes_1"}};
constexpr Part SHINS[] = {{"L_leg_2", "Shoes_2"}, {"R_leg_2", "Shoes_2"}};
constexpr Part GLASSES[] = {{"Glasses"}};
constexpr Part EARRINGS[] = {{"L_earring"}, {"R_earring"}};
constexpr Part NECKLACE[] = {{"Necklace"}};
constexpr Part BRACELET[] = {{"Bracelet"}};

/// What a category's parts do when nothing is worn.
enum class Bare
{
    Hidden,
    Plain, ///< They play their label 1, so the items count from 2.
    Untouched
};

struct Fitting
{
    Category category;
    std::span<const Part> parts;
    std::string_view prefix;
    Bare bare;
    // With nothing worn, such parts stop at "none" if they have that animation.
    bool stopped = false; ///< The parts stop at their label instead of playing it.
};

/// Hands and gloves are missing here: their labels also depend on the pose.
constexpr Fitting FITTINGS[] = {
    {CATE_HAIR, HAIR, "i", Bare::Untouched},
    {CATE_EYES, LASHES, "i", Bare::Untouched},
    {CATE_EYES, EYEBALLS, "i", Bare::Untouched},
    {CATE_EYES, FRECKLES, "i", Bare::Untouched},
    {CATE_LIPS, MOUTH, "i", Bare::Untouched, true},
    {CATE_SKIN, SKIN, "i", Bare::Untouched},
    {CATE_CAP, CAP, "i", Bare::Hidden},
    {CATE_TOP, UPPER_BODY, "t", Bare::Plain},
    {CATE_PANTS, LOWER_BODY, "t", Bare::Plain},
    {CATE_ONE, UPPER_BODY, "o", Bare::Untouched},
    {CATE_ONE, LOWER_BODY, "o", Bare::Untouched},
    {CATE_STOCKING, STOCKINGS, "i", Bare::Hidden},
    {CATE_SHOES, FEET, "t", Bare::Plain},
    {CATE_SHOES, SHINS, "i", Bare::Hidden},
    {CATE_GLASS, GLASSES, "i", Bare::Hidden, true},
    {CATE_EAR, EARRINGS, "i", Bare::Hidden},
    {CATE_NECK, NECKLACE, "i", Bare::Hidden},
    {CATE_BAND, BRACELET, "i", Bare::Hidden},
};

struct Limbs
{
    Part hand;
    Part glove;
    std::array<Part, 3> leg;
};

constexpr Limbs LEFT_LIMBS{{"L_hand_1"}, {"L_gloves_1"}, {{{"L_leg_1"}, {"L_leg_2"}, {"L_leg_3"}}}};
constexpr Limbs RIGHT_LIMBS{{"R_hand_1"}, {"R_gloves_1"}, {{{"R_leg_1"}, {"R_leg_2"}, {"R_leg_3"}}}};

constexpr std::string_view NONE = "none";
// Item ids, not label numbers: id 1 plays "i2". Id 0 is decided in `isOneSided`, by a setting.
constexpr int ONE_SIDED_HAIRS[] = {1, 4, 7, FIRST_LEVEL_ITEM + 7};

const Limbs& limbsOf(Side side)
{
    return side == Side::Left ? LEFT_LIMBS : RIGHT_LIMBS;
}

bool isOneSided(int hair)
{
    return std::ranges::count(ONE_SIDED_HAIRS, hair) > 0 || (hair == 0 && !InGameConst::CUSTOM_HAIR_1_DUAL);
}

// Id 0 gives "i1" with the prefix "i", and "t2" with "t" and a first number of 2. Level items have
// a numbering of their own that ignores the first number: FIRST_LEVEL_ITEM + 7 gives "ie8".
std::string itemLabel(std::string_view prefix, int id, int firstNumber = 1)
{
    if (id >= FIRST_LEVEL_ITEM)
        return std::string(prefix) + 'e' + std::to_string(id - FIRST_LEVEL_ITEM + 1);
    return std::string(prefix) + std::to_string(id + firstNumber);
}

// {"L_leg_1", "Pants_2"} is the slot "Pants_2" inside the child armature of "L_leg_1"; {"Cape"} is
// a slot of the body itself.
Rig::Slot& slotOf(Rig& body, const Part& part)
{
    return part.inner.empty() ? body.bone(part.bone) : body.child(part.bone).bone(part.inner);
}

/// A part that the art leaves empty has no child armature.
void play(Rig& body, const Part& part, std::string_view label)
{
    if (Rig* child = slotOf(body, part).childArmature())
        child->play(label);
}

void fit(Rig& body, const Fitting& fitting, int id)
{
    // Plain parts are never unseen: for them NO_ITEM runs through the same sum as an item and has
    // to come out as label 1. Untouched parts keep their last picture, which lets a one-piece be
    // taken off without disturbing a top on the same bones.
    const bool unseen = id == NO_ITEM && fitting.bare != Bare::Plain;
    const std::string label = itemLabel(fitting.prefix, id, fitting.bare == Bare::Plain ? 2 : 1);
    for (const Part& part : fitting.parts) {
        Rig::Slot& slot = slotOf(body, part);
        // Set in both directions, or a part hidden once would stay hidden when an item is put on
        // again.
        if (fitting.bare == Bare::Hidden)
            slot.setAlpha(unseen ? 0 : 1);

        Rig* child = slot.childArmature();
        if (!child)
            continue;
        if (!unseen && fitting.stopped)
            child->stopAt(label);
        else if (!unseen)
            child->play(label);
        else if (fitting.stopped && child->hasAnimation(NONE))
            child->stopAt(NONE);
    }
}

} // namespace

void Dresser::wear(const Outfit& outfit)
{
    _outfit = outfit;
    // A one-piece comes after top and trousers, whose parts it takes over.
    for (const CategoryInfo& info : CATEGORIES) {
        const int id = _outfit.items[info.category];
        // Cascading for a missing one-piece as well would strip the top and trousers that were
        // just put on.
        change(info.category, id, info.category == CATE_ONE && id != NO_ITEM);
    }
}

void Dresser::change(Category category, int id, bool cascade)
{
    // Clears first and dresses afterwards, because the yielding categories can share parts with
    // the new item and would paint over it.
    if (cascade)
        takeOffWhatYields(category, id);
    put(category, id);
}

void Dresser::setColor(Category category, int color)
{
    if (category == CATE_HAIR)
        _outfit.hairColor = color;
    else if (category == CATE_EYES)
        _outfit.eyesColor = color;
    else if (category == CATE_LIPS)
        _outfit.lipsColor = color;
}

void Dresser::setHand(Side side, char shape)
{
    (side == Side::Left ? _handL : _handR) = static_cast<char>(shape - 'A' + 'a');
    dressHand(side);
}

// The label is the bare capital letter, played on the leg's outer armatures; trousers, stockings
// and shoes are pictures on slots inside them. Unlike a hand shape, the stance is not stored.
void Dresser::setLeg(Side side, char stance)
{
    for (const Part& part : limbsOf(side).leg)
        play(_body, part, {&stance, 1});
}

// Uses `put` and not `change`, so that one removal doesn't set off another. When a top replaces a
// one-piece, the trousers are taken off too: the one-piece's row leaves the lower body untouched,
// and only the trousers' plain label clears its picture there. Choosing no one-piece also clears
// top and trousers, which leaves the body plain.
void Dresser::takeOffWhatYields(Category category, int id)
{
    const auto takeOff = [this](std::initializer_list<Category> categories) {
        for (const Category yielding : categories)
            put(yielding, NO_ITEM);
    };
    const bool wearsOnePiece = _outfit.items[CATE_ONE] != NO_ITEM;

    if (category == CATE_GLOVES && id == NO_ITEM)
        takeOff({CATE_BAND});
    else if (category == CATE_GLASS && id == NO_ITEM)
        takeOff({CATE_EAR, CATE_NECK});
    else if (category == CATE_TOP && wearsOnePiece)
        takeOff({CATE_ONE, CATE_PANTS});
    else if (category == CATE_PANTS && wearsOnePiece)
        takeOff({CATE_ONE, CATE_TOP});
    else if (category == CATE_ONE)
        takeOff({CATE_TOP, CATE_PANTS});
}

void Dresser::put(Category category, int id)
{
    // Stored before anything is drawn, as the finishing steps read the item back from `_outfit`.
    _outfit.items[category] = id;
    for (const Fitting& fitting : FITTINGS) {
        if (fitting.category == category)
            fit(_body, fitting, id);
    }

    if (category == CATE_HAIR) {
        finishHair();
    } else if (category == CATE_EYES) {
        tintEyes();
    } else if (category == CATE_LIPS) {
        // Gloves have no row in the table, so the hands are dressed here alone. A change of skin
        // comes here as well, since the hand's label contains the skin's number.
        paintLips();
    } else if (category == CATE_SKIN || category == CATE_GLOVES) {
        dressHand(Side::Left);
        dressHand(Side::Right);
    }
}

void Dresser::finishHair()
{
    for (const Part& part : HAIR)
        _body.child(part.bone).firstSlot().setTint(PALETTE.at(_outfit.hairColor));

    const bool oneSided = isOneSided(_outfit.items[CATE_HAIR]);
    // One-sided hair shows just one of these two bones: "Hair_4" while `_hairDirLeft` is set,
    // otherwise "Hair_3". Other hair sets both back to visible.
    _body.bone("Hair_3").setAlpha(oneSided && _hairDirLeft ? 0 : 1);
    _body.bone("Hair_4").setAlpha(oneSided && !_hairDirLeft ? 0 : 1);
}

void Dresser::tintEyes()
{
    for (const Part& part : EYEBALLS) {
        if (Rig* eye = slotOf(_body, part).childArmature())
            eye->bone("eye_2").setTint(PALETTE.at(_outfit.eyesColor));
    }
}

void Dresser::paintLips()
{
    // The lip colour is a label and not a tint: colour 0 stops the inner mouth at "i1". The outer
    // mouth is stopped by the lip item itself.
    _body.child("Mouth").child("Mouth").stopAt(itemLabel("i", _outfit.lipsColor));
}

void Dresser::dressHand(Side side)
{
    const Limbs& limbs = limbsOf(side);
    // Shape 'c' gives the prefix "ic", so skin 0 plays "ic1" and glove 2 plays "ic3".
    const std::string prefix{'i', side == Side::Left ? _handL : _handR};
    const int gloves = _outfit.items[CATE_GLOVES];
    play(_body, limbs.hand, itemLabel(prefix, _outfit.items[CATE_SKIN]));
    play(_body, limbs.glove, gloves == NO_ITEM ? std::string(NONE) : itemLabel(prefix, gloves));
}

} // namespace ivel
