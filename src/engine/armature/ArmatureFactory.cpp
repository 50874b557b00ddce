/*
 * Resolves parsed skeletons into blueprints and builds armatures from them. buildArmature asks
 * blueprintOf, which looks in its cache and otherwise resolves the displays of each slot, building
 * child blueprints on the way, and binds the tracks to bones and slots. Skeletons, animation
 * sources and atlases have to be added before the first build that needs them, since a cached
 * blueprint does not take up later additions.
 */
#include "engine/armature/ArmatureFactory.h"

#include "engine/armature/Armature.h"

namespace ivel {
namespace {

// The result runs parallel to the targets: with bones root, arm and hand and one track for hand,
// it is empty, empty, keys. The spans point into the tracks, which have to outlive them.
template <class Key, class Target>
std::vector<std::span<const Key>> keysByTarget(const std::vector<skeleton::Track<Key>>& tracks,
                                               const std::vector<Target>& targets, const std::string& where)
{
    std::vector<std::span<const Key>> keys(targets.size());
    for (const skeleton::Track<Key>& track : tracks) {
        const auto index = skeleton::indexOf(targets, track.target);
        if (!index)
            throw std::logic_error(where + " animates " + track.target + ", which it does not have");
        keys[*index] = track.keys;
    }
    return keys;
}

void addLabels(Blueprint& blueprint, const std::vector<skeleton::Animation>& animations)
{
    const skeleton::Armature& data = *blueprint.data;
    for (const skeleton::Animation& animation : animations) {
        const std::string where = "armature " + data.name + " in " + animation.name;
        blueprint.labels.push_back({animation.name, &animation, keysByTarget(animation.bones, data.bones, where),
                                    keysByTarget(animation.slots, data.slots, where)});
    }
}

} // namespace

void ArmatureFactory::addSkeleton(std::string_view xml)
{
    collect(skeleton::parse(xml), _armatures);
}

void ArmatureFactory::addAnimationSource(std::string_view xml)
{
    skeleton::Skeleton source = skeleton::parse(xml);
    // The name is read before the move below. Sources of the same name share one table.
    Armatures& armatures = _animationSources[source.name];
    collect(std::move(source), armatures);
}

std::shared_ptr<Armature> ArmatureFactory::buildArmature(std::string_view name, std::string_view animationSource)
{
    // Checked here because lenderOf answers an unknown source with null, just as it does for an
    // armature that the source does not animate.
    if (!animationSource.empty() && !_animationSources.contains(animationSource))
        throw std::logic_error("no animation source named " + std::string(animationSource));
    return std::make_shared<Armature>(blueprintOf(name, animationSource));
}

void ArmatureFactory::onUnknownLabel(Scope& scope, UnknownLabelSignal::Listener listener)
{
    // Blueprints share this signal, so the listener also hears armatures built earlier.
    _unknownLabel->connect(scope, std::move(listener));
}

void ArmatureFactory::collect(skeleton::Skeleton skeleton, Armatures& armatures)
{
    for (skeleton::Armature& armature : skeleton.armatures) {
        auto shared = std::make_shared<const skeleton::Armature>(std::move(armature));
        armatures[shared->name] = shared;
    }
}

std::shared_ptr<const Blueprint> ArmatureFactory::blueprintOf(std::string_view name, std::string_view animationSource)
{
    // Map references stay valid while resolve adds entries for children. If building throws, the
    // entry stays null and the next call tries again.
    std::shared_ptr<const Blueprint>& known = _blueprints[{std::string(name), std::string(animationSource)}];
    if (known)
        return known;
    const auto data = _armatures.find(name);
    if (data == _armatures.end())
        throw std::logic_error("no armature named " + std::string(name));

    Blueprint blueprint{.data = data->second, .source = lenderOf(name, animationSource), .unknownLabel = _unknownLabel};
    for (const skeleton::Slot& slot : blueprint.data->slots) {
        auto& displays = blueprint.displays.emplace_back();
        for (const skeleton::Display& display : slot.displays)
            displays.push_back(resolve(display, animationSource));
    }
    // Own labels come first, since a new rig plays the front one.
    addLabels(blueprint, blueprint.data->animations);
    if (blueprint.source)
        addLabels(blueprint, blueprint.source->animations);

    // The labels point into the skeletons, not into the blueprint, so the move leaves them valid.
    known = std::make_shared<const Blueprint>(std::move(blueprint));
    return known;
}

Blueprint::Display ArmatureFactory::resolve(const skeleton::Display& display, std::string_view animationSource)
{
    const Matrix matrix = matrixOf(display.placement);
    if (display.isArmature)
        return {.matrix = matrix, .child = blueprintOf(display.name, animationSource)};
    // The first atlas added that has the picture wins.
    for (const TextureAtlas& atlas : _atlases) {
        if (atlas.contains(display.name))
            return {.matrix = matrix, .texture = atlas.getTexture(display.name)};
    }
    throw MissingPicture(display.name);
}

std::shared_ptr<const skeleton::Armature> ArmatureFactory::lenderOf(std::string_view name,
                                                                    std::string_view animationSource) const
{
    const auto source = _animationSources.find(animationSource);
    if (source == _animationSources.end())
        return nullptr;
    const auto lender = source->second.find(name);
    return lender == source->second.end() ? nullptr : lender->second;
}

} // namespace ivel
