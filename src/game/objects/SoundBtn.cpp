#include "game/objects/SoundBtn.h"

#include "engine/render/TextureAtlas.h"
#include "game/manager/SoundMgr.h"

namespace ivel {
namespace {

bool soundIsOn()
{
    return SoundMgr::getInstance().volume() == 1;
}

int faceFrame()
{
    return soundIsOn() ? 0 : 1;
}

} // namespace

SoundBtn::SoundBtn(const TextureAtlas& atlas, Scope& visit) : Button(atlas.getTexture("soundBtn", faceFrame()))
{
    onTriggered(visit, [this, faces = atlas.getTextures("soundBtn")] {
        SoundMgr::getInstance().setVolume(soundIsOn() ? 0 : 1);
        setUpState(faces.at(faceFrame()));
    });
}

} // namespace ivel
