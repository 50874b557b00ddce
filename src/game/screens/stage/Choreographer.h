#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"
#include "game/objects/OutfitRecord.h"

#include <vector>

namespace ivel {

class CharSp;
class ScrollSprite;
class StarMark;

/// The timeline of five slots with its drag bar, and the list of dances that fill it. It edits the characters' own
/// choreography in place, and leads them from slot to slot, in the preview and in a show alike.
class Choreographer : public Sprite
{
public:
    explicit Choreographer(CharSp& chars);

    /// Takes touches for as long as the scope lasts, with fresh star marks.
    void listen(Scope& scope);
    void slideIn(Scope& scope);

    bool isEmpty() const { return slots() == NO_DANCES; }
    void setRandDance();
    void resetDance();

    /// The bar returns to the first slot, and the characters stand by.
    void rewind();
    /// While set, the slots count as empty, so that nothing makes the characters dance during a show's opening.
    void setWaiting(bool waiting) { _waiting = waiting; }

    /// Dances the first filled slot that lies at least `step` slots behind `slot`, or behind the bar's.
    void nextDragBar(std::optional<int> slot = {}, int step = 1);
    /// The same, unless moves of the current dance are still to come.
    void chkAndStartDance(int step = 0);

private:
    struct DanceCell
    {
        std::shared_ptr<Sprite> cell;
        std::shared_ptr<Clip> picture;
        std::shared_ptr<StarMark> mark;
    };

    DanceData& slots() const;
    void buildTimeline();
    void buildList();
    void setDance(int dance);
    void unsetDance(int slot);
    void dragBar(const TouchEvent& event);
    void holdBar(bool held);
    void setLowMenu();

    CharSp& _chars;
    std::vector<std::shared_ptr<Clip>> _slotCells;
    std::shared_ptr<Sprite> _dragBarSp;
    std::shared_ptr<Clip> _dragBarCover;
    std::shared_ptr<ScrollSprite> _selectSp;
    std::vector<DanceCell> _danceCells;
    int _dragBarIdx = 0;
    bool _dragFlag = false;
    bool _waiting = false;
    Scope _barMove;
};

} // namespace ivel
