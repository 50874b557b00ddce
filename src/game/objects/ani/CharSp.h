#pragma once

#include "engine/display/Sprite.h"
#include "game/manager/SaveMgr.h"
#include "game/objects/OutfitRecord.h"
#include "game/objects/ani/CharHosts.h"
#include "game/objects/ani/DanceQueue.h"

namespace ivel {

class CharAni;

/// The one container of the three characters, which the screens hand on to each other: `init` starts it on a screen
/// and `destroy` stops it. It keeps the selection and the choreography, places the active characters, changes the
/// selection by taps and swipes, and advances the shared armature clock while it is started and on the stage's tree.
class CharSp : public Sprite, public OutfitSource
{
public:
    enum Mode
    {
        CHAR_MODE_NORMAL,
        /// The characters' signals drive the stage's choreography; a tap on the selected one does nothing.
        CHAR_MODE_DANCE,
        /// The characters are lent to the panels, outlined, and dragged by the player. None is selected.
        CHAR_MODE_CARTOON
    };

    /// Loads the outfit file.
    explicit CharSp(const CharHosts& hosts);

    void init(bool idleCycle = true, bool glow = false, Mode mode = CHAR_MODE_NORMAL);
    void destroy();

    /// Takes over outfits, selection and choreography: `parseData(OutfitRecord::fromSaved(saveMgr.loadLocal()))`.
    void parseData(const OutfitRecord& record);
    OutfitRecord record() const;
    amf::Value getSaveObj() const override;
    std::string getWebJSON() const { return record().toWeb(); }

    CharAni& getSelectChar() const { return *_chars[_selectIdx]; }
    const std::shared_ptr<CharAni>& getIdxChar(int idx) const { return _chars.at(idx); }
    int selectIdx() const { return _selectIdx; }
    int activeNum() const;

    /// Without an index it only tells the characters again which of them is selected.
    void selectChar(int idx = -1);
    /// The selected character always stays. Both are refused while the characters are still changing places.
    void changeActiveNum(int count);
    void changePosition(bool animate = false);

    void eyeAni(std::string_view label);

    /// The stage edits it in place.
    DanceData& getDanceData() { return _danceData; }
    /// A dance from 0 up, DanceQueue::STAND_BY or DanceQueue::NEUTRAL.
    void changeDanceAll(int dance) { _dance.change(dance); }
    void resetDCnt() { _dance.resetCount(); }
    const std::vector<std::string>& getDanceArr() const { return _dance.waiting(); }
    /// The characters cheer until the next changeDanceAll; restoreDance gives them their normal eyes back.
    void showEnding() { _dance.showEnding(); }
    void restoreDance();

private:
    void takeBackCharacters(bool glow);
    void lendOutCharacters();
    void startIdleCycle();
    void aniCompHandler(const CharAni* completed);

    /// The active characters in the order of their places.
    std::vector<CharAni*> lineUp() const;
    CharAni& fromSelected(int steps) const { return *_chars[(_selectIdx + steps) % CHAR_NUM]; }
    bool isLocked() const { return _relayout.busy(); }
    void settle();

    void touchHandler(const TouchEvent& event);
    void tap(CharAni& character, Point onStage);
    void swipe(bool toTheRight);
    void pick(int idx);

    CharHosts _hosts;
    std::array<std::shared_ptr<CharAni>, CHAR_NUM> _chars;
    int _selectIdx = 0;
    DanceData _danceData = NO_DANCES;
    DanceQueue _dance{_chars};
    /// None while the container is stopped.
    std::optional<Mode> _mode;

    CharAni* _touched = nullptr;
    Point _touchStart;

    Scope _visit;
    Scope _relayout;
};

} // namespace ivel
