/*
 * Sets hands and legs on a dresser, either all at once from a table by animation label or one at a
 * time from a cue that names the limb and its shape. Both ways end in `setLimb`, which drops
 * shapes the limb doesn't have.
 */
#include "game/objects/ani/Poses.h"

#include "game/objects/ani/Dresser.h"

#include <algorithm>

namespace ivel {
namespace {

struct Limb
{
    std::string_view cue;
    std::string_view shapes;
    Side side;
    void (Dresser::*set)(Side, char);
};

// The order is fixed by `POSES`, whose letters are matched to these rows by position.
constexpr Limb LIMBS[] = {
    {"handL", "ABCD", Side::Left, &Dresser::setHand},
    {"handR", "ABCD", Side::Right, &Dresser::setHand},
    {"legL", "AB", Side::Left, &Dresser::setLeg},
    {"legR", "AB", Side::Right, &Dresser::setLeg},
};

struct Pose
{
    std::string_view label;
    std::string_view shapes; ///< One for each of LIMBS; a dash leaves that limb as it is.
};

// "a5" with "AC--" sets the left hand to A and the right hand to C, and leaves both legs alone.
constexpr Pose POSES[] = {
    {"a1", "AAAA"},  {"a2", "AA--"},  {"a3", "AA--"},  {"a4", "AA--"},  {"a5", "AC--"},  {"a6", "CA--"},
    {"a7", "DA--"},  {"a8", "DA--"},  {"a9", "BBAA"},  {"a10", "BBAA"}, {"a11", "BAAA"}, {"d1", "AABA"},
    {"d2", "DDAA"},  {"d3", "BABA"},  {"d4", "AAAA"},  {"d5", "AAAA"},  {"d6", "AABA"},  {"d7", "AABA"},
    {"d8", "ABAB"},  {"d9", "AAAB"},  {"d10", "BBBA"}, {"d11", "DDAA"}, {"d12", "BAAA"}, {"d13", "ABAA"},
    {"d14", "AAAA"}, {"d15", "BABA"}, {"c1", "BBBA"},  {"c2", "BBBA"},  {"c3", "AABA"},  {"c4", "AABA"},
    {"c5", "CABA"},  {"c6", "DDAA"},  {"c7", "AAAB"},  {"c8", "ACAB"},  {"c9", "ACAA"},  {"c10", "AAAA"},
    {"c11", "BBAA"}, {"c12", "DDAB"}, {"c13", "AAAA"}, {"c14", "DCAB"}, {"c15", "DDAA"}, {"c16", "AABA"},
    {"c17", "AAAA"}, {"c18", "AAAA"}, {"c19", "BBAA"}, {"c20", "ACAB"}, {"c21", "BBAA"}, {"c22", "CCAA"},
    {"c23", "ACAA"}, {"c24", "AAAA"},
};

void setLimb(Dresser& dresser, const Limb& limb, char shape)
{
    // A dash is in no limb's list, so it is skipped here without a test of its own.
    if (limb.shapes.find(shape) != std::string_view::npos)
        (dresser.*limb.set)(limb.side, shape);
}

} // namespace

void setLimbsForPose(Dresser& dresser, std::string_view label)
{
    const auto* pose = std::ranges::find(POSES, label, &Pose::label);
    // A label without a row leaves the limbs as they are.
    if (pose == std::end(POSES))
        return;
    for (std::size_t i = 0; i < std::size(LIMBS); ++i)
        setLimb(dresser, LIMBS[i], pose->shapes[i]);
}

void setLimbForCue(Dresser& dresser, std::string_view cue)
{
    for (const Limb& limb : LIMBS) {
        // "handLB" is "handL" and one letter, so it sets the left hand to B. The size test rejects
        // a bare "handL" or a longer tail.
        if (cue.size() == limb.cue.size() + 1 && cue.starts_with(limb.cue))
            setLimb(dresser, limb, cue.back());
    }
}

} // namespace ivel
