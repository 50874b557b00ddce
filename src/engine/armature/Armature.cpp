/*
 * Passes on to listeners what happens in a rig: starts at once from play, frame events and
 * completion when dispatchEvents collects them from the playhead.
 */
#include "engine/armature/Armature.h"

namespace ivel {

void Armature::play(std::string_view label, Transition transition)
{
    if (_rig.play(label, transition))
        _started.emit(_rig.label());
}

void Armature::onStart(Scope& scope, std::function<void(std::string_view)> listener)
{
    _started.connect(scope, std::move(listener));
}

void Armature::onFrameEvent(Scope& scope, std::function<void(std::string_view)> listener)
{
    _frameEvent.connect(scope, std::move(listener));
}

void Armature::onComplete(Scope& scope, std::function<void()> listener)
{
    _completed.connect(scope, std::move(listener));
}

void Armature::dispatchEvents()
{
    // Fetched anew each round, as a listener may call play and so replace the playhead.
    while (const skeleton::FrameEvent* event = _rig.playhead().takeEvent())
        _frameEvent.emit(event->label);
    if (_rig.playhead().takeCompletion())
        _completed.emit();
}

} // namespace ivel
