/*
 * Hands three characters from screen to screen and keeps them placed. `init` first ends the
 * previous visit through `destroy`, then either lends the characters out for the cartoon or takes
 * them back as children, marks the selection and places the active ones. Touches end in `pick`,
 * which selects, lays out anew and tells the hub, while animation signals pass through
 * `aniCompHandler` into the dance queue. What belongs to one visit hangs on `_visit`. Glides hang
 * on `_relayout`, and while one runs, touches and changes of the line-up are refused.
 */
#include "game/objects/ani/CharSp.h"

#include "engine/armature/Armature.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/StarMgr.h"
#include "game/objects/ani/CharAni.h"

#include <utility>

namespace ivel {
namespace {

struct Place
{
    Point position;
    float scale = 1;
};

/// By the number of active characters, less one.
constexpr Place PLACES[CHAR_NUM][CHAR_NUM] = {
    {{{264, 227}}},
    {{{202, 207}}, {{344, 207}}},
    {{{264, 227}}, {{133, 184}, 0.9F}, {{398, 184}, 0.9F}},
};

// Touches are refused for as long as this too, because the glide locks the layout.
constexpr Seconds RELAYOUT_TIME = 0.3s;
constexpr Seconds IDLE_INTERVAL = 3.5s;
constexpr Seconds IDLE_STAGGER = 0.3s;

constexpr float TAP_DISTANCE = 5;
constexpr float SWIPE_DISTANCE = 20;

constexpr Glow CARTOON_OUTLINE{.color = BLACK, .alpha = 1, .blur = 0.7F};

// Takes back the turn, pivot and scale that the player's fingers may have left. The position is
// not reset here; the next `changePosition` places the active characters.
void undoCartoon(CharAni& character)
{
    character.descroyOnTouch();
    character.setRotation(0);
    character.setPivot({});
    character.setScale(1);
    character.setFilter({});
    character.eyeAni("e1");
    character.changeAllFashion();
}

} // namespace

CharSp::CharSp(const CharHosts& hosts) : _hosts(hosts)
{
    for (int i = 0; i < CHAR_NUM; ++i) {
        _chars[i] = add<CharAni>(hosts, i);
        // Bound to the lifetime and not to a visit, so end marks are counted in whatever mode.
        // Null says that no character's animation was completed.
        _chars[i]->onEnd(lifetime(), [this] { aniCompHandler(nullptr); });
    }
    // Has to follow the loop, since `parseData` dresses and places the characters made there.
    parseData(OutfitRecord::fromSaved(SaveMgr::getInstance().init(*this)));
}

void CharSp::init(bool idleCycle, bool glow, Mode mode)
{
    // Comes before the mode is set: `destroy` needs the old mode to see whether the cartoon must
    // be undone, and then empties it.
    destroy();
    _mode = mode;
    onFrame(_visit, [] { AniMgr::getInstance().clock().advance(); });
    if (mode == CHAR_MODE_CARTOON) {
        lendOutCharacters();
        return;
    }

    takeBackCharacters(glow);
    selectChar();
    changePosition();
    if (idleCycle)
        startIdleCycle();
}

void CharSp::destroy()
{
    _visit.clear();
    _touched = nullptr;
    // A glide cut off half way would leave characters between two places, so they jump to its end.
    if (isLocked())
        settle();
    if (std::exchange(_mode, std::nullopt) == CHAR_MODE_CARTOON) {
        for (const auto& character : _chars)
            undoCartoon(*character);
    }
}

void CharSp::takeBackCharacters(bool glow)
{
    for (const auto& character : _chars) {
        addChild(character);
        character->onTouch(_visit, [this](const TouchEvent& event) { touchHandler(event); });
        character->ani("a1");
        character->setSelectAni(glow);
        // The captured reference names the element of the member array, not a copy made by the
        // loop, so it holds for the whole visit.
        if (_mode == CHAR_MODE_DANCE)
            character->getArmature().onComplete(_visit, [this, &character] { aniCompHandler(character.get()); });
    }
}

void CharSp::lendOutCharacters()
{
    for (const auto& character : _chars) {
        // `_selectIdx` is kept, so that `selectChar()` in a later `init` marks the same character
        // again.
        character->setSelect(false);
        character->initOnTouch();
        character->setFilter(CARTOON_OUTLINE);
    }
}

void CharSp::startIdleCycle()
{
    _visit.every(IDLE_INTERVAL, [this] {
        _chars[0]->nextAni();
        for (int i = 1; i < CHAR_NUM; ++i)
            _visit.after(i * IDLE_STAGGER, [this, i] { _chars[i]->nextAni(); });
    });
}

void CharSp::parseData(const OutfitRecord& record)
{
    for (int i = 0; i < CHAR_NUM; ++i) {
        CharAni& character = *_chars[i];
        // Left dancing out of sight, she would go on sending signals and cut the others' dances short.
        if (_mode == CHAR_MODE_DANCE && !record.chars[i].active)
            character.ani("a1");
        // Inactive characters stay here, as `changePosition` moves only active ones. One who is
        // added later glides in from this place.
        character.setPosition(PLACES[CHAR_NUM - 1][i].position);
        character.wear(record.chars[i]);
    }
    _danceData = record.danceData;
    selectChar(record.selectIdx);
    // A plain `changePosition` would be refused if the record arrived during a glide.
    settle();
}

OutfitRecord CharSp::record() const
{
    OutfitRecord record{.selectIdx = _selectIdx, .danceData = _danceData};
    for (int i = 0; i < CHAR_NUM; ++i)
        record.chars[i] = _chars[i]->outfit();
    return record;
}

amf::Value CharSp::getSaveObj() const
{
    return record().toSaved();
}

int CharSp::activeNum() const
{
    return static_cast<int>(std::ranges::count_if(_chars, &CharAni::active));
}

void CharSp::selectChar(int idx)
{
    if (idx >= 0)
        _selectIdx = idx;
    for (const auto& character : _chars)
        character->setSelect(character->idx() == _selectIdx);
}

void CharSp::changeActiveNum(int count)
{
    if (isLocked() || count == activeNum())
        return;
    // With three active, 0 selected and a count of 2, step 2 removes character 2. The steps stop
    // at 1, so the selected one is not reached even with a count of 0.
    for (int steps = CHAR_NUM - 1; steps > 0 && activeNum() > count; --steps)
        fromSelected(steps).setActive(false);
    for (int i = 0; i < CHAR_NUM && activeNum() < count; ++i)
        _chars[i]->setActive(true);
    changePosition(true);
}

// With three active and 1 selected the line is 1, 2, 0: she stands in the centre, 2 on the left
// and 0 on the right.
std::vector<CharAni*> CharSp::lineUp() const
{
    // Three stand around the selected one; two keep their sides.
    const int first = activeNum() == CHAR_NUM ? _selectIdx : 0;
    std::vector<CharAni*> line;
    for (int i = 0; i < CHAR_NUM; ++i) {
        CharAni& character = *_chars[(first + i) % CHAR_NUM];
        if (character.active())
            line.push_back(&character);
    }
    return line;
}

void CharSp::changePosition(bool animate)
{
    if (isLocked())
        return;
    for (const auto& character : _chars)
        character->setVisible(character->active());

    const std::vector<CharAni*> line = lineUp();
    int front = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto [position, scale] = PLACES[line.size() - 1][i];
        if (animate) {
            _relayout.tween(*line[i], RELAYOUT_TIME, {.x = position.x, .y = position.y, .scale = scale});
        } else {
            line[i]->setPosition(position);
            line[i]->setScale(scale);
        }
        front = std::max(front, getChildIndex(*line[i]));
    }
    // Gives the selected one the highest child index found in the line, so that she is drawn over
    // her neighbours.
    setChildIndex(getSelectChar(), front);
}

void CharSp::settle()
{
    _relayout.clear();
    changePosition();
}

void CharSp::eyeAni(std::string_view label)
{
    for (const auto& character : _chars)
        character->eyeAni(label);
}

void CharSp::restoreDance()
{
    for (CharAni* character : lineUp())
        character->eyeAni("e1");
}

void CharSp::aniCompHandler(const CharAni* completed)
{
    // `signal` has to stand first, because it does the counting and starts the next move; the mode
    // only decides whether the stage hears of the end.
    if (_dance.signal(completed) && _mode == CHAR_MODE_DANCE)
        _hosts.stage.danceFinished();
}

void CharSp::touchHandler(const TouchEvent& event)
{
    if (isLocked())
        return;
    for (const auto& character : _chars) {
        if (const Touch* began = event.getTouch(*character, TouchPhase::Began)) {
            _touched = character.get();
            _touchStart = began->locationIn(*this);
            break;
        }
    }
    const Touch* touch = _touched ? event.getTouch(*_touched) : nullptr;
    if (!touch)
        return;

    const Point way = touch->locationIn(*this) - _touchStart;
    if (touch->phase == TouchPhase::Ended) {
        CharAni& character = *std::exchange(_touched, nullptr);
        if (!touch->cancelled && way.length() < TAP_DISTANCE)
            tap(character, touch->startPosition);
    } else if (touch->phase == TouchPhase::Moved && std::abs(way.x) > SWIPE_DISTANCE) {
        // Ends the gesture, so that the rest of the same movement neither swipes again nor counts
        // as a tap.
        _touched = nullptr;
        swipe(way.x > 0);
    }
}

void CharSp::tap(CharAni& character, Point onStage)
{
    if (character.idx() != _selectIdx) {
        pick(character.idx());
    } else if (_mode == CHAR_MODE_NORMAL) {
        SoundMgr::getInstance().playSound(SOUND_CLICK);
        character.nextAni();
        StarMgr::getInstance().makeStar(onStage, StarMgr::CHAR_TOUCH);
    }
}

// The line follows the finger. With three active and 0 selected, a swipe to the right picks 1, who
// stood on the left, and 0 moves to the right-hand place. With two active, both directions find
// the other one.
void CharSp::swipe(bool toTheRight)
{
    for (int steps = 1; steps < CHAR_NUM; ++steps) {
        const CharAni& neighbour = fromSelected(toTheRight ? steps : CHAR_NUM - steps);
        if (neighbour.active()) {
            pick(neighbour.idx());
            return;
        }
    }
}

void CharSp::pick(int idx)
{
    // Selected before the layout, because a line of three starts from `_selectIdx`.
    selectChar(idx);
    changePosition(true);
    SoundMgr::getInstance().playSound(SOUND_CHAR_CHANGE);
    _hosts.hub.selectionChanged();
}

} // namespace ivel
