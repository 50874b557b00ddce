/*
 * Keeps weak references to armatures with the time each was last moved to, and advances them in
 * two passes, first motion, then listeners.
 */
#include "engine/armature/ArmatureClock.h"

#include "engine/armature/Armature.h"

#include <utility>

namespace ivel {

void ArmatureClock::add(const std::shared_ptr<Armature>& armature)
{
    if (find(armature.get()))
        return;
    // Matches emptied entries and those whose armature has died.
    Entry* vacant = find(nullptr);
    Entry& entry = vacant ? *vacant : _entries.emplace_back();
    entry = {armature, _now()};
}

void ArmatureClock::remove(const Armature& armature)
{
    if (Entry* entry = find(&armature))
        *entry = {};
}

void ArmatureClock::advance()
{
    const Seconds now = _now();
    for (Entry& entry : _entries) {
        const Seconds elapsed = now - std::exchange(entry.movedUntil, now);
        if (const auto armature = entry.armature.lock(); armature && elapsed > 0s)
            armature->rig().advance(elapsed.count());
    }
    // By index, as a listener may add an armature and so reallocate the vector. The lock keeps the
    // armature alive while its listeners run.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (const auto armature = _entries[i].armature.lock())
            armature->dispatchEvents();
    }
}

ArmatureClock::Entry* ArmatureClock::find(const Armature* armature)
{
    for (Entry& entry : _entries) {
        if (entry.armature.lock().get() == armature)
            return &entry;
    }
    return nullptr;
}

} // namespace ivel
