#pragma once

#include "engine/armature/Rig.h"
#include "engine/display/DisplayObject.h"

namespace ivel {

/// A skeletal animation on the display tree: a rig, with listeners for what its labels pass. However deep the rig,
/// it is a single display object. It is made by an ArmatureFactory and moves while it is on an ArmatureClock.
class Armature : public DisplayObject
{
public:
    explicit Armature(std::shared_ptr<const Blueprint> blueprint) : _rig(std::move(blueprint)) {}

    Rig& rig() { return _rig; }
    const Rig& rig() const { return _rig; }

    /// Plays the label from its start, and tells the start listeners at once. An unknown label changes nothing.
    void play(std::string_view label, Transition transition = Transition::Fade);

    void onStart(Scope& scope, std::function<void(std::string_view label)> listener);
    void onFrameEvent(Scope& scope, std::function<void(std::string_view label)> listener);
    /// A label that loops never completes.
    void onComplete(Scope& scope, std::function<void()> listener);

protected:
    std::optional<Rect> boundsUnder(const Matrix& matrix) const override { return _rig.boundsUnder(matrix); }
    void paint(Painter& painter, const PaintState& state) const override { _rig.paint(painter, state); }
    DisplayObject* hit(Point local) override { return _rig.covers(local) ? this : nullptr; }

private:
    friend class ArmatureClock;

    void dispatchEvents();

    Rig _rig;
    Signal<std::string_view> _started;
    Signal<std::string_view> _frameEvent;
    Signal<> _completed;
};

} // namespace ivel
