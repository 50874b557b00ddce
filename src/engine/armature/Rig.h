#pragma once

#include "engine/armature/Playhead.h"
#include "engine/render/Painter.h"

#include <memory>

namespace ivel {

struct Blueprint;

/// How a label takes over from the pose before it.
enum class Transition
{
    Fade, ///< In the time that the animation names, if it names one.
    Cut
};

/// One instance of an armature: its bones in their present pose, its slots, and the label that it plays. The child
/// armatures in its slots are rigs too; each keeps its own label and speed, whatever its parent plays.
///
/// Bone and slot names belong to the art, so asking for one that is not there throws std::logic_error. An unknown
/// label, which outside data can lead to, changes nothing.
class Rig
{
public:
    /// A place in the draw order that follows a bone. The alpha and the tint set here multiply the animation's.
    class Slot
    {
    public:
        float alpha() const { return _alpha; }
        void setAlpha(float alpha) { _alpha = alpha; }
        Rgb tint() const { return _tint; }
        void setTint(Rgb tint) { _tint = tint; }

        /// The slot's first child armature, shown or not; null if it has none.
        Rig* childArmature() const;

    private:
        friend class Rig;

        float _alpha = 1;
        Rgb _tint = WHITE;
        skeleton::SlotState _posed;
        /// By display, as far as the last one that is an armature.
        std::vector<std::unique_ptr<Rig>> _children;
    };

    /// Starts on the first label.
    explicit Rig(std::shared_ptr<const Blueprint> blueprint, Rig* parent = nullptr);
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    /// The first slot of a bone, and that slot's child armature.
    Slot& bone(std::string_view name);
    Rig& child(std::string_view boneName);
    Slot& firstSlot() { return _slots.at(0); }

    /// Both go to the label's time 0 at once, and answer false for an unknown label.
    bool play(std::string_view label, Transition transition = Transition::Fade);
    bool stopAt(std::string_view label);

    /// Empty for an armature without animations.
    std::string_view label() const;
    bool hasAnimation(std::string_view label) const;
    std::size_t animationCount() const;

    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    /// Moves this rig and those below it on. Branches in which nothing moves are not entered.
    void advance(double seconds);
    Playhead& playhead() { return _playhead; }

    /// These three see only the pictures that show.
    void paint(Painter& painter, const PaintState& state) const;
    std::optional<Rect> boundsUnder(const Matrix& matrix) const;
    bool covers(Point point) const;

private:
    bool isFading() const { return _fadeLeft > 0; }
    bool isMoving() const;
    void pose();

    template <class Visitor>
    void visitPictures(const PaintState& state, Rgb tint, const Visitor& visitor) const;

    std::shared_ptr<const Blueprint> _blueprint;
    Rig* _parent;
    std::vector<Slot> _slots;
    /// By bone: in the parent bone, the same when the fade began, and in the rig.
    std::vector<skeleton::Placement> _placements;
    std::vector<skeleton::Placement> _fadeFrom;
    std::vector<Matrix> _matrices;

    std::optional<std::size_t> _label;
    Playhead _playhead;
    float _timeScale = 1;
    float _fadeLeft = 0;
    /// This rig or one below it may be moving.
    bool _awake = false;
};

} // namespace ivel
