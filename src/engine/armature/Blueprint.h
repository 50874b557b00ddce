#pragma once

#include "engine/Geometry.h"
#include "engine/Signal.h"
#include "engine/armature/SkeletonData.h"
#include "engine/render/Texture.h"

#include <span>

namespace ivel {

/// Carries an armature's name, and a label that it was asked for and lacks.
using UnknownLabelSignal = Signal<std::string_view, std::string_view>;

/// An armature with every name looked up: its pictures, its child armatures, and the bone or slot of each track.
/// The factory makes one for each armature, and all instances share it.
struct Blueprint
{
    /// Either a picture or a child armature.
    struct Display
    {
        Matrix matrix;
        Texture texture;
        std::shared_ptr<const Blueprint> child;
    };

    /// Keys by bone and by slot; none for those that stay at rest.
    struct Label
    {
        std::string_view name;
        const skeleton::Animation* animation = nullptr;
        std::vector<std::span<const skeleton::BoneKey>> bones;
        std::vector<std::span<const skeleton::SlotKey>> slots;
    };

    std::shared_ptr<const skeleton::Armature> data;
    /// Keeps the labels alive that were borrowed from an animation source.
    std::shared_ptr<const skeleton::Armature> source;
    /// By slot.
    std::vector<std::vector<Display>> displays;
    std::vector<Label> labels;
    std::shared_ptr<const UnknownLabelSignal> unknownLabel;
};

inline Matrix matrixOf(const skeleton::Placement& placement)
{
    return Matrix::placing({placement.x, placement.y}, placement.rotation, placement.scaleX, placement.scaleY);
}

} // namespace ivel
