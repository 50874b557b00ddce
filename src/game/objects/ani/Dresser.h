#pragma once

#include "game/objects/Outfit.h"

namespace ivel {

class Rig;

enum class Side
{
    Left,
    Right
};

/// Keeps a character's armature in step with her outfit. Every garment and body part is a child armature whose label
/// picks its picture; the dresser knows which parts a category dresses, and what else a change takes off.
class Dresser
{
public:
    explicit Dresser(Rig& body) : _body(body) {}

    const Outfit& outfit() const { return _outfit; }
    void setActive(bool active) { _outfit.active = active; }

    /// Puts on a whole outfit.
    void wear(const Outfit& outfit);

    /// With the cascade, a one-piece and a top or trousers displace each other, taking off the gloves takes off the
    /// bracelet, and taking off the glasses takes off earrings and necklace.
    void change(Category category, int id, bool cascade);

    /// Shows with the next change of that category. Only hair, eyes and lips have a colour.
    void setColor(Category category, int color);
    /// Hair that falls to one side falls to the other from the next change of hair on.
    void flipHair() { _hairDirLeft = !_hairDirLeft; }

    /// A hand shape from 'A' to 'D'; the glove follows.
    void setHand(Side side, char shape);
    /// A stance, 'A' or 'B'.
    void setLeg(Side side, char stance);

private:
    void takeOffWhatYields(Category category, int id);
    void put(Category category, int id);
    void finishHair();
    void tintEyes();
    void paintLips();
    void dressHand(Side side);

    Rig& _body;
    Outfit _outfit;
    bool _hairDirLeft = true;
    char _handL = 'a';
    char _handR = 'a';
};

} // namespace ivel
