/*
 * Plays effects and music under one on/off switch, _volume, and one level for music,
 * _masterVolume. prepared loads a sound once and keeps its id by name. Turning the sound off stops
 * the audio outright, so _vPlayMusic remembers the tracks started since the last stopAll, and
 * setVolume and continueSound start them again from that list. A pauseSound is undone by a
 * continueSound with the same PauseBy.
 */
#include "game/manager/SoundMgr.h"

#include "game/AssetEmbeds_1x.h"
#include "game/Run.h"

namespace ivel {
namespace {

constexpr EffectSound PREPARED_AT_START[] = {
    SOUND_VOTE,  SOUND_SET,        SOUND_RESET,       SOUND_RANDOM,     SOUND_NICK,     SOUND_LOOK,
    SOUND_CLICK, SOUND_ROTATE,     SOUND_WIN,         SOUND_UPLOAD,     SOUND_POP_OPEN, SOUND_POP_CLOSE,
    SOUND_PHOTO, SOUND_PHOTO_OPEN, SOUND_PHOTO_CLOSE, SOUND_FOCUS,      SOUND_LOADING,  SOUND_LEVELUP,
    SOUND_CLAP1, SOUND_CLAP2,      SOUND_CLAP3,       SOUND_CHAR_CHANGE};

std::string musicName(int track)
{
    return "music" + std::to_string(track);
}

std::string commonName(int sound)
{
    return "csound" + std::to_string(sound);
}

platform::Audio& audio()
{
    return Run::phone().audio;
}

} // namespace

void SoundMgr::init()
{
    _volume = 1;
    _masterVolume = 1;
    _vPlayMusic.clear();
    // The loop goes by number, so the track constants from BGM0 to DANCE_MUSIC1 have to be
    // consecutive.
    for (int track = BGM0; track <= DANCE_MUSIC1; ++track)
        prepared(musicName(track));
    for (const int sound : {C_CLICK, C_WARN})
        prepared(commonName(sound));
    for (const EffectSound& sound : PREPARED_AT_START)
        prepared(sound.name);
}

platform::ChannelId SoundMgr::playSound(EffectSound sound, int loops, std::chrono::milliseconds start)
{
    return playWhileOn(sound.name, loops, start);
}

void SoundMgr::playCSound(int sound, int loops, std::chrono::milliseconds start)
{
    playWhileOn(commonName(sound), loops, start);
}

void SoundMgr::playMusic(int track, int loops)
{
    startTrack(track, loops, _masterVolume);
    // A track started during a pause is heard, once the pause ends, at the master volume that then comes back.
    _vPlayMusic.push_back({.track = track, .volume = _pausedBy.any() ? _pauseMaster : _masterVolume});
}

void SoundMgr::stopAll()
{
    audio().stopAll();
    _vPlayMusic.clear();
}

void SoundMgr::setVolume(int volume)
{
    // Any value but 1 counts as off. Turning off leaves _vPlayMusic and its volumes untouched,
    // which continueSound relies on.
    _volume = volume == 1 ? 1 : 0;
    _masterVolume = static_cast<float>(_volume);
    if (_volume == 0) {
        audio().stopAll();
        return;
    }
    for (PlayedTrack& played : _vPlayMusic)
        played.volume = _masterVolume;
    restartTracks();
}

// Changes the latest track alone, both on its channel and in its list entry, so that a restart
// uses the new level. While the sound is off it does nothing.
void SoundMgr::musicVolume(float volume)
{
    if (_volume == 0)
        return;
    _masterVolume = volume;
    audio().setVolume(_nowMChannel, volume);
    if (!_vPlayMusic.empty())
        _vPlayMusic.back().volume = volume;
}

void SoundMgr::setMVolume(float volume)
{
    _mVolume = volume;
    musicVolume(volume);
}

// Each cause has its own bit. If a video pauses at volume 1 and an app switch follows, the second
// call leaves _pauseVolume at 1 instead of storing 0, and the music returns once both have
// continued.
void SoundMgr::pauseSound(PauseBy by)
{
    // A video and a switch to another app may overlap: the sound to give back is the one that the first found.
    if (_pausedBy.none()) {
        _pauseVolume = _volume;
        _pauseMaster = _masterVolume;
    }
    _pausedBy.set(static_cast<std::size_t>(by));
    setVolume(0);
}

void SoundMgr::continueSound(PauseBy by)
{
    if (!_pausedBy.test(static_cast<std::size_t>(by)))
        return;
    _pausedBy.reset(static_cast<std::size_t>(by));
    // Sound that was off before the first pause stays off.
    if (_pausedBy.any() || _pauseVolume != 1)
        return;
    // Calling setVolume(1) here would raise the master and each track to 1, and so lose the levels
    // from before the pause.
    _volume = 1;
    _masterVolume = _pauseMaster;
    restartTracks();
}

platform::SoundId SoundMgr::prepared(std::string_view name)
{
    if (const auto known = _prepared.find(name); known != _prepared.end())
        return known->second;
    const platform::SoundId sound = audio().prepare(name, AssetEmbeds_1x::get(name).bytes);
    _prepared.emplace(name, sound);
    return sound;
}

platform::ChannelId SoundMgr::playWhileOn(std::string_view name, int loops, std::chrono::milliseconds start)
{
    // Prepared even while the sound is off, so that it is loaded by the time the sound comes back.
    const platform::SoundId sound = prepared(name);
    return _volume == 1 ? audio().play(sound, {.times = loops, .start = start}) : platform::ChannelId::None;
}

void SoundMgr::startTrack(int track, int loops, float volume)
{
    _nowMChannel = audio().play(prepared(musicName(track)), {.times = loops, .volume = volume});
}

// Goes in list order, so _nowMChannel ends on the channel of the last entry, the pair that
// musicVolume changes. The tracks now play with ENDLESS, whatever loops playMusic was given.
void SoundMgr::restartTracks()
{
    for (const PlayedTrack& played : _vPlayMusic)
        startTrack(played.track, ENDLESS, played.volume);
}

} // namespace ivel
