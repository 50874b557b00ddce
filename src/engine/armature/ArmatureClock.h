#pragma once

#include "engine/time/Time.h"

#include <functional>
#include <memory>
#include <vector>

namespace ivel {

class Armature;

/// Moves armatures on by the time that has passed, whenever somebody asks; asking twice in a frame speeds nothing up.
/// It does not keep an armature alive.
class ArmatureClock
{
public:
    explicit ArmatureClock(std::function<Seconds()> now) : _now(std::move(now)) {}

    /// The armature's time runs from now, however long the clock has stood still. Adding it again changes nothing.
    void add(const std::shared_ptr<Armature>& armature);
    void remove(const Armature& armature);

    /// All armatures move before any listener is called, so those that a listener restarts together stay in step.
    void advance();

private:
    struct Entry
    {
        std::weak_ptr<Armature> armature;
        Seconds movedUntil{};
    };

    Entry* find(const Armature* armature);

    std::function<Seconds()> _now;
    /// Entries are emptied and used again, never erased: listeners add and remove while the list is being walked.
    std::vector<Entry> _entries;
};

} // namespace ivel
