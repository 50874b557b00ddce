#pragma once

#include "engine/armature/Blueprint.h"
#include "engine/render/TextureAtlas.h"

#include <map>

namespace ivel {

class Armature;

/// Builds armatures by name from the skeletons and atlases that it has been given. They may outlive it.
class ArmatureFactory
{
public:
    /// Throws std::runtime_error for malformed XML.
    void addSkeleton(std::string_view xml);
    /// A skeleton that only lends its animations to the armatures of the same names.
    void addAnimationSource(std::string_view xml);
    void addAtlas(TextureAtlas atlas) { _atlases.push_back(std::move(atlas)); }

    /// The armature and those inside it play their own labels and those of the named animation source.
    /// Throws std::logic_error if the art lacks an armature, a picture, or the target of a track.
    std::shared_ptr<Armature> buildArmature(std::string_view name, std::string_view animationSource = {});

    /// The game carries on past a label that the art lacks; this is how a test finds out.
    void onUnknownLabel(Scope& scope, UnknownLabelSignal::Listener listener);

private:
    using Armatures = std::map<std::string, std::shared_ptr<const skeleton::Armature>, std::less<>>;

    static void collect(skeleton::Skeleton skeleton, Armatures& armatures);

    std::shared_ptr<const Blueprint> blueprintOf(std::string_view name, std::string_view animationSource);
    Blueprint::Display resolve(const skeleton::Display& display, std::string_view animationSource);
    std::shared_ptr<const skeleton::Armature> lenderOf(std::string_view name, std::string_view animationSource) const;

    Armatures _armatures;
    std::map<std::string, Armatures, std::less<>> _animationSources;
    std::vector<TextureAtlas> _atlases;
    /// By armature and animation source.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Blueprint>> _blueprints;
    std::shared_ptr<UnknownLabelSignal> _unknownLabel = std::make_shared<UnknownLabelSignal>();
};

} // namespace ivel
