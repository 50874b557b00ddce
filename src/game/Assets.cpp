/*
 * Turns baked assets into textures, bitmaps, atlases and particle systems, and keeps the first
 * three in maps by name. Lookups in those maps go through kept, which builds an entry only when it
 * is absent, while create fetches the raw asset and throws for an unknown name. An atlas takes its
 * picture through the texture map, so releasing one has to clear both maps.
 */
#include "game/Assets.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/picture/Codecs.h"
#include "game/AssetEmbeds_1x.h"
#include "game/Run.h"

#include <algorithm>
#include <array>

namespace ivel {

namespace {

struct AtlasSource
{
    std::string_view key;
    std::string_view picture;
    std::string_view description;
    // When false, removeTextureAtlas leaves the atlas alone, so once built it stays for the whole
    // run.
    bool releasable;
};

constexpr std::array ATLASES = std::to_array<AtlasSource>({
    {"intro", "AtlasTextureIntro1", "AtlasTextureIntroXml1", true},
    {"setup", "AtlasTextureSetup1", "AtlasTextureSetupXml1", true},
    {"game", "AtlasTextureGame1", "AtlasTextureGameXml1", true},
    {"game_ext", "AtlasTextureGameExt1", "AtlasTextureGameExtXml1", false},
    {"photo", "AtlasTexturePhoto1", "AtlasTexturePhotoXml1", true},
    {"photo_bg", "AtlasTexturePhotoBg1", "AtlasTexturePhotoBgXml1", true},
    {"stage", "AtlasTextureStage1", "AtlasTextureStageXml1", true},
    {"popup", "AtlasTexturePopup1", "AtlasTexturePopupXml1", false},
    {"cartoon", "AtlasTextureCartoon1", "AtlasTextureCartoonXml1", true},
    {"cartoon_view", "AtlasTextureCartoonView1", "AtlasTextureCartoonViewXml1", true},
    {"board", "AtlasTextureBoard1", "AtlasTextureBoardXml1", true},
    {"adfree", "AdfreeTexture", "AdfreeXml", false},
});

// Calls make only if name has no entry yet; if make throws, nothing is stored. The reference stays
// valid while other entries come and go, because std::map does not move its nodes, but it ends
// when this entry is erased.
template <class Map, class Make>
const auto& kept(Map& map, std::string_view name, const Make& make)
{
    const auto found = map.find(name);
    return found != map.end() ? found->second : map.emplace(name, make()).first->second;
}

bool isHardwareRendering()
{
    std::string driver = Run::engine().driverInfo();
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::ranges::transform(driver, driver.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return driver.find("software") == std::string::npos;
}

} // namespace

void Assets::removeTextureAtlas(std::string_view key)
{
    const auto* source = std::ranges::find(ATLASES, key, &AtlasSource::key);
    if (source == ATLASES.end() || !source->releasable)
        return;
    // Ends the references that the getters gave out for this atlas, so its users must be done with
    // them.
    getInstance()._atlases.erase(std::string(key));
    removeBitmap(source->picture);
}

Texture Assets::getTexture(std::string_view name)
{
    return kept(getInstance()._textures, name, [name] {
        const EmbeddedAsset& asset = create(name);
        return Texture::fromEmbedded(asset.bytes, asset.density, std::string(name));
    });
}

const Bitmap& Assets::getBitmap(std::string_view name)
{
    return kept(getInstance()._bitmaps, name, [name] { return decodePicture(create(name).bytes).value(); });
}

void Assets::removeBitmap(std::string_view name)
{
    getInstance()._bitmaps.erase(std::string(name));
    getInstance()._textures.erase(std::string(name));
}

const EmbeddedAsset& Assets::create(std::string_view name)
{
    return AssetEmbeds_1x::get(name);
}

std::string_view Assets::getXml(std::string_view name)
{
    return platform::asText(create(name).bytes);
}

void Assets::setContentScaleFactor(double factor)
{
    getInstance()._textures.clear();
    // A factor of 1.49 gives 1 and 1.5 gives 2. Atlases already built and decoded bitmaps stay.
    getInstance()._contentScaleFactor = factor < 1.5 ? 1 : 2;
}

std::shared_ptr<ParticleSystem> Assets::createParticles(std::string_view config, const Texture& texture, Point emitter)
{
    if (!isHardwareRendering())
        return nullptr;
    return std::make_shared<ParticleSystem>(ParticleConfig::parse(getXml(config)), texture, emitter);
}

const TextureAtlas& Assets::atlas(std::string_view key)
{
    return kept(getInstance()._atlases, key, [key] {
        // The key must be in ATLASES, as those of the header's getters are.
        const AtlasSource& source = *std::ranges::find(ATLASES, key, &AtlasSource::key);
        return TextureAtlas(getTexture(source.picture), getXml(source.description));
    });
}

} // namespace ivel
