/*
 * Feeds armature data to one factory in two stages: init adds the small set and stores the hosts,
 * and the first getCharSp adds the characters' set and builds their container. Later calls return
 * the same object. init has to run first, because parseChar takes the hosts from an optional,
 * whose value() throws when empty.
 */
#include "game/manager/AniMgr.h"

#include "engine/Engine.h"
#include "game/Assets.h"
#include "game/Run.h"
#include "game/objects/ani/CharSp.h"

namespace ivel {
namespace {

TextureAtlas embeddedAtlas(std::string_view picture, std::string_view description)
{
    return {Assets::getTexture(picture), Assets::getXml(description)};
}

} // namespace

AniMgr::AniMgr() : _clock([] { return Run::engine().now(); }) {}

void AniMgr::init(CharHub& hub, CharStage& stage, CharCartoon& cartoon)
{
    _hosts.emplace(CharHosts{hub, stage, cartoon});
    _factory.addSkeleton(Assets::getXml("EtcTextureS"));
    _factory.addAtlas(embeddedAtlas("EtcTextureT", "EtcTextureX"));
}

const std::shared_ptr<CharSp>& AniMgr::getCharSp()
{
    if (!_charSp)
        parseChar();
    return _charSp;
}

void AniMgr::parseChar()
{
    _factory.addAnimationSource(Assets::getXml("CharCommon"));
    _factory.addSkeleton(Assets::getXml("CharTextureS"));
    _factory.addAtlas(embeddedAtlas("CharTextureT", "CharTextureX"));
    _charSp = std::make_shared<CharSp>(_hosts.value());
}

} // namespace ivel
