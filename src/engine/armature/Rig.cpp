/*
 * Poses an armature with its nested rigs and draws the result. play chooses a label and restarts
 * the playhead, advance moves playhead and fade and hands the time to awake children, and pose
 * samples the animation at that time into placements, matrices and slot states. Painting, bounds
 * and hit testing read this state through visitPictures and so agree on what is shown. The _awake
 * flag lets advance skip a resting subtree, which is why play has to raise it up to the outermost
 * rig.
 */
#include "engine/armature/Rig.h"

#include "engine/armature/Blueprint.h"
#include "engine/armature/Sampling.h"

#include <numbers>
#include <stdexcept>

namespace ivel {
namespace {

Rgb multiplied(Rgb a, Rgb b)
{
    if (a == WHITE || b == WHITE)
        return a & b;
    // Scales each product back to a byte, rounding down: 0x80 by 0x80 gives 0x40.
    const auto channel = [&](int shift) { return (a >> shift & 0xFF) * (b >> shift & 0xFF) / 0xFF << shift; };
    return channel(16) | channel(8) | channel(0);
}

BlendMode blendOf(skeleton::Blend blend, BlendMode inherited)
{
    if (blend == skeleton::Blend::Inherit)
        return inherited;
    return blend == skeleton::Blend::Add ? BlendMode::Add : BlendMode::Screen;
}

/// Turns the shorter way round, so that a bone does not unwind a pirouette.
skeleton::Placement faded(skeleton::Placement from, const skeleton::Placement& to, float amount)
{
    // From 170 to -170 degrees the difference of 340 becomes -20, so the fade starts at -190, the
    // same direction but 20 away.
    from.rotation = to.rotation + std::remainder(from.rotation - to.rotation, 2 * std::numbers::pi_v<float>);
    return skeleton::mix(from, to, amount);
}

} // namespace

Rig* Rig::Slot::childArmature() const
{
    // The first child in display order is returned, whether or not it is the display shown.
    for (const auto& child : _children) {
        if (child)
            return child.get();
    }
    return nullptr;
}

Rig::Rig(std::shared_ptr<const Blueprint> blueprint, Rig* parent)
    : _blueprint(std::move(blueprint)), _parent(parent), _slots(_blueprint->data->slots.size()),
      _placements(_blueprint->data->bones.size()), _fadeFrom(_placements), _matrices(_placements.size())
{
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const auto& displays = _blueprint->displays[i];
        for (std::size_t display = 0; display < displays.size(); ++display) {
            if (!displays[display].child)
                continue;
            // Nulls fill the places of pictures, so that a child has the same index here as in
            // displays: two pictures and a child give null, null, child.
            _slots[i]._children.resize(display);
            _slots[i]._children.push_back(std::make_unique<Rig>(displays[display].child, this));
        }
    }

    // A new rig starts on its first label with a cut, having no earlier pose to fade from.
    if (_blueprint->labels.empty())
        pose();
    else
        play(_blueprint->labels.front().name, Transition::Cut);
}

Rig::Slot& Rig::bone(std::string_view name)
{
    const skeleton::Armature& data = *_blueprint->data;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (data.bones[data.slots[i].bone].name == name)
            return _slots[i];
    }
    throw std::logic_error("armature " + data.name + " has no slot on a bone " + std::string(name));
}

Rig& Rig::child(std::string_view boneName)
{
    if (Rig* found = bone(boneName).childArmature())
        return *found;
    throw std::logic_error("armature " + _blueprint->data->name + " has no child on " + std::string(boneName));
}

bool Rig::play(std::string_view label, Transition transition)
{
    const auto index = skeleton::indexOf(_blueprint->labels, label);
    if (!index) {
        _blueprint->unknownLabel->emit(_blueprint->data->name, label);
        return false;
    }

    const skeleton::Animation& animation = *_blueprint->labels[*index].animation;
    _label = index;
    _playhead = Playhead(animation);
    // Set before pose, which reads it. The placements are likewise saved before pose overwrites
    // them, so a label played in mid-fade starts from where the bones are.
    _fadeLeft = transition == Transition::Fade ? animation.fade : 0;
    if (isFading())
        _fadeFrom = _placements;
    pose();

    // advance passes over a rig that is not awake, so the ancestors must be woken for it to reach
    // this one.
    for (Rig* rig = isMoving() ? this : nullptr; rig; rig = rig->_parent)
        rig->_awake = true;
    return true;
}

bool Rig::stopAt(std::string_view label)
{
    if (!play(label, Transition::Cut))
        return false;
    // The blank playhead stands at time 0 and passes no events, while _label stays set for later
    // poses.
    _playhead = {};
    return true;
}

std::string_view Rig::label() const
{
    return _label ? _blueprint->labels[*_label].name : std::string_view();
}

bool Rig::hasAnimation(std::string_view label) const
{
    return skeleton::indexOf(_blueprint->labels, label).has_value();
}

std::size_t Rig::animationCount() const
{
    return _blueprint->labels.size();
}

bool Rig::isMoving() const
{
    // Only the outermost rig has listeners, for which even a still label must run to its end.
    const bool running = _playhead.isRunning() && (!_parent || _blueprint->labels[*_label].animation->duration > 0);
    return running || isFading();
}

void Rig::advance(double seconds)
{
    if (!_awake)
        return;
    if (isMoving()) {
        // The scale covers this rig's own animation and fade; children are given the plain seconds
        // and apply their own.
        const double scaled = seconds * _timeScale;
        _playhead.advance(scaled);
        _fadeLeft = static_cast<float>(std::max(0.0, _fadeLeft - scaled));
        pose();
    }

    _awake = isMoving();
    for (const Slot& slot : _slots) {
        for (const auto& child : slot._children) {
            if (child && child->_awake) {
                child->advance(seconds);
                _awake |= child->_awake;
            }
        }
    }
}

void Rig::pose()
{
    const skeleton::Armature& data = *_blueprint->data;
    const Blueprint::Label* label = _label ? &_blueprint->labels[*_label] : nullptr;
    const float time = _playhead.time();

    // Parents have to come before their children in the list, as the matrix of the parent is read
    // in the same pass.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const skeleton::Bone& bone = data.bones[i];
        skeleton::Placement& placement = _placements[i];
        placement = label ? skeleton::sample(label->bones[i], time, bone.rest) : bone.rest;
        if (label && isFading()) {
            // With a fade of 0.2 and 0.15 left, progress is 0.25 before easing.
            const float progress = 1 - _fadeLeft / label->animation->fade;
            placement = faded(_fadeFrom[i], placement, skeleton::ease(skeleton::Curve::InOut, progress));
        }
        _matrices[i] = bone.parent ? _matrices[*bone.parent] * matrixOf(placement) : matrixOf(placement);
    }
    // Slots do not fade; their state jumps to the new label.
    for (std::size_t i = 0; i < _slots.size(); ++i)
        _slots[i]._posed = label ? skeleton::sample(label->slots[i], time, data.slots[i].rest) : data.slots[i].rest;
}

template <class Visitor>
void Rig::visitPictures(const PaintState& state, Rgb tint, const Visitor& visitor) const
{
    PaintState inner = state;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        const auto& displays = _blueprint->displays[i];
        const int shown = slot._posed.display;
        // Alpha multiplies down the tree: 0.5 in the slot and 0.5 in the pose draw at 0.25, and at
        // 0 a whole child is skipped.
        inner.alpha = state.alpha * slot._alpha * slot._posed.alpha;
        if (inner.alpha <= 0 || shown < 0 || shown >= std::ssize(displays))
            continue;

        const skeleton::Slot& data = _blueprint->data->slots[i];
        const Blueprint::Display& display = displays[shown];
        inner.matrix = state.matrix * _matrices[data.bone] * display.matrix;
        inner.blend = blendOf(data.blend, state.blend);
        if (display.child)
            slot._children[shown]->visitPictures(inner, multiplied(tint, slot._tint), visitor);
        else
            visitor(inner, display.texture, multiplied(tint, slot._tint));
    }
}

void Rig::paint(Painter& painter, const PaintState& state) const
{
    visitPictures(state, WHITE, [&](const PaintState& inner, const Texture& texture, Rgb tint) {
        painter.paint(inner, texture, tint);
    });
}

std::optional<Rect> Rig::boundsUnder(const Matrix& matrix) const
{
    std::optional<Rect> all;
    visitPictures({.matrix = matrix}, WHITE, [&](const PaintState& inner, const Texture& texture, Rgb) {
        const Rect bounds = inner.matrix.apply(texture.drawnArea());
        if (!bounds.empty())
            all = all ? all->united(bounds) : bounds;
    });
    return all;
}

bool Rig::covers(Point point) const
{
    bool covered = false;
    visitPictures({}, WHITE, [&](const PaintState& inner, const Texture& texture, Rgb) {
        // The point is taken into the picture's own space, so a turned picture is tested by its
        // own rectangle, not by an upright box around it. A matrix without an inverse covers
        // nothing.
        const auto inverse = inner.matrix.inverted();
        covered |= inverse && texture.drawnArea().contains(inverse->apply(point));
    });
    return covered;
}

} // namespace ivel
