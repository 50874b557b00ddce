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
    startTrack(track, loops);
    _vPlayMusic.push_back(track);
}

void SoundMgr::stopAll()
{
    audio().stopAll();
    _vPlayMusic.clear();
}

void SoundMgr::setVolume(int volume)
{
    _volume = volume == 1 ? 1 : 0;
    _masterVolume = static_cast<float>(_volume);
    if (_volume == 0) {
        audio().stopAll();
        return;
    }
    for (const int track : _vPlayMusic)
        startTrack(track, ENDLESS);
}

void SoundMgr::musicVolume(float volume)
{
    if (_volume == 0)
        return;
    _masterVolume = volume;
    audio().setVolume(_nowMChannel, volume);
}

void SoundMgr::setMVolume(float volume)
{
    _mVolume = volume;
    musicVolume(volume);
}

void SoundMgr::pauseSound()
{
    // A video and a deactivation may overlap, and the second pause must not remember the first one's silence.
    if (!_pauseVolume)
        _pauseVolume = _volume;
    setVolume(0);
}

void SoundMgr::continueSound()
{
    if (const auto remembered = std::exchange(_pauseVolume, std::nullopt))
        setVolume(*remembered);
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
    const platform::SoundId sound = prepared(name);
    return _volume == 1 ? audio().play(sound, {.times = loops, .start = start}) : platform::ChannelId::None;
}

void SoundMgr::startTrack(int track, int loops)
{
    _nowMChannel = audio().play(prepared(musicName(track)), {.times = loops, .volume = _masterVolume});
}

} // namespace ivel
