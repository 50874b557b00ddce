#pragma once

#include "engine/EmbeddedAsset.h"
#include "engine/Geometry.h"
#include "engine/render/TextureAtlas.h"
#include "game/Singleton.h"

#include <map>
#include <memory>
#include <string>

namespace ivel {

class ParticleSystem;

/// The way to everything that is embedded. An atlas is built on its first use and kept until the screen that owns it
/// releases it, so only the current screen's atlases and the few shared ones take GPU memory.
class Assets : Singleton<Assets>
{
public:
    static const TextureAtlas& getIntro() { return atlas("intro"); }
    static const TextureAtlas& getSetup() { return atlas("setup"); }
    /// The dress-up hub's.
    static const TextureAtlas& getAtlas() { return atlas("game"); }
    static const TextureAtlas& getGameExt() { return atlas("game_ext"); }
    static const TextureAtlas& getPhoto() { return atlas("photo"); }
    static const TextureAtlas& getPhotoBg() { return atlas("photo_bg"); }
    static const TextureAtlas& getStage() { return atlas("stage"); }
    static const TextureAtlas& getPopup() { return atlas("popup"); }
    static const TextureAtlas& getCartoon() { return atlas("cartoon"); }
    static const TextureAtlas& getCartoonView() { return atlas("cartoon_view"); }
    static const TextureAtlas& getBoard() { return atlas("board"); }
    static const TextureAtlas& getAdfree() { return atlas("adfree"); }

    /// Releases a screen's atlas; the keys of the shared atlases, like unknown ones, do nothing.
    static void removeTextureAtlas(std::string_view key);

    /// The texture of a picture, kept once made.
    static Texture getTexture(std::string_view name);

    /// The pixels of a picture, kept until removeBitmap.
    static const Bitmap& getBitmap(std::string_view name);
    /// Lets go of a picture, as pixels and as a texture.
    static void removeBitmap(std::string_view name);

    static const EmbeddedAsset& create(std::string_view name);
    /// The text of an XML asset, for its reader to parse.
    static std::string_view getXml(std::string_view name);

    static int contentScaleFactor() { return getInstance()._contentScaleFactor; }
    /// Forgets the kept textures. Sizes do not depend on it, since every picture carries its own density.
    static void setContentScaleFactor(double factor);

    /// An idle particle system; null under software rendering, where the game does without.
    static std::shared_ptr<ParticleSystem> createParticles(std::string_view config, const Texture& texture,
                                                           Point emitter = {});

private:
    friend class Singleton<Assets>;
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    static const TextureAtlas& atlas(std::string_view key);

    ByName<TextureAtlas> _atlases;
    ByName<Texture> _textures;
    ByName<Bitmap> _bitmaps;
    int _contentScaleFactor = 1;
};

} // namespace ivel
