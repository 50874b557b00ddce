/*
 * Toggles the global volume between 0 and 1. The face is derived from that volume and not from a
 * state of its own.
 */
#include "game/objects/SoundBtn.h"

#include "engine/render/TextureAtlas.h"
#include "game/manager/SoundMgr.h"

namespace ivel {
namespace {

bool soundIsOn()
{
    // Any volume other than 1 counts as off, so the next tap sets it to 1.
    return SoundMgr::getInstance().volume() == 1;
}

int faceFrame()
{
    return soundIsOn() ? 0 : 1;
}

} // namespace

SoundBtn::SoundBtn(const TextureAtlas& atlas, Scope& visit) : Button(atlas.getTexture("soundBtn", faceFrame()))
{
    // Held, it keeps its face and its size.
    setDownState(upState());
    onTriggered(visit, [this, faces = atlas.getTextures("soundBtn")] {
        // The volume must change first, because faceFrame() reads it to choose the new face.
        SoundMgr::getInstance().setVolume(soundIsOn() ? 0 : 1);
        const Texture& face = faces.at(faceFrame());
        setDownState(face);
        setUpState(face);
    });
}

} // namespace ivel
