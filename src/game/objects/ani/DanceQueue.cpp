/*
 * Turns a dance number into animation labels and plays them on the active characters, moving on as
 * signals come in. `change` fills the queue and starts its first move; `signal` starts the next or
 * reports the end. After `showEnding`, completions only renew the cheers until `change` is called.
 */
#include "game/objects/ani/DanceQueue.h"

#include "engine/armature/Armature.h"
#include "game/Run.h"
#include "game/custom/InGameConst.h"
#include "game/objects/ani/CharAni.h"

namespace ivel {
namespace {

constexpr int SIGNALS_PER_MOVE = 3;
constexpr double EVEN_CHANCE = 0.5;
constexpr double SLOWEST_CHEER = 0.9;
constexpr double FASTEST_CHEER = 1.1;

std::vector<std::string> movesOf(int dance)
{
    // Tested before the range, which would otherwise turn -2 into "a11". Dance 0 gives "d1".
    if (dance == DanceQueue::NEUTRAL)
        return {"a1"};
    if (dance < 0 || dance >= InGameConst::DANCE_NUM)
        return {"a11"};
    return {'d' + std::to_string(dance + 1)};
}

void cheer(const CharAni& character)
{
    Armature& armature = character.getArmature();
    armature.play(Run::chance(EVEN_CHANCE) ? "a9" : "a10");
    armature.rig().setTimeScale(static_cast<float>(std::lerp(SLOWEST_CHEER, FASTEST_CHEER, Run::draw())));
}

} // namespace

void DanceQueue::change(int dance)
{
    _ending = false;
    _waiting = movesOf(dance);
    playNext();
}

bool DanceQueue::signal(const CharAni* completed)
{
    if (_ending) {
        if (completed)
            cheer(*completed);
        return false;
    }
    if (++_signals < SIGNALS_PER_MOVE)
        return false;

    _signals = 0;
    // The queue holds only moves yet to start, so a dance of one move is over at its third signal.
    if (_waiting.empty())
        return true;
    playNext();
    return false;
}

void DanceQueue::showEnding()
{
    _ending = true;
    _waiting.clear();
    for (const auto& character : _chars) {
        if (!character->active())
            continue;
        cheer(*character);
        character->eyeAni(Run::chance(EVEN_CHANCE) ? "e2" : "ei4");
    }
}

void DanceQueue::playNext()
{
    // Needs a non-empty queue. The label is taken out first, since erasing destroys the element.
    const std::string label = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    for (const auto& character : _chars) {
        if (character->active())
            character->ani(label);
    }
}

} // namespace ivel
