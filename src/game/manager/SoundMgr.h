#pragma once

#include "game/Singleton.h"
#include "game/manager/Sounds.h"
#include "platform/Audio.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ivel {

/// Plays every sound of the game: music under one master volume, the two common sounds and the effects. It holds the
/// sound switch, which is on at every start. Starting a track stops nothing; whoever leaves a screen calls stopAll.
class SoundMgr : public Singleton<SoundMgr>
{
public:
    static constexpr int BGM0 = 0; ///< the hub, the setup screen and the board
    static constexpr int BGM1 = 1; ///< the three show rooms
    static constexpr int BGM2 = 2; ///< the title
    static constexpr int DANCE_MUSIC0 = 3;
    static constexpr int DANCE_MUSIC1 = 4;

    static constexpr int C_CLICK = 0;
    static constexpr int C_WARN = 1;

    /// The loop count that serves as endless.
    static constexpr int ENDLESS = 99999;

    void init();

    /// Plays at full volume. While sound is off nothing plays, and the channel is None.
    platform::ChannelId playSound(EffectSound sound, int loops = 1, std::chrono::milliseconds start = {});
    void playCSound(int sound, int loops = 1, std::chrono::milliseconds start = {});
    /// Starts the track also while sound is off, silently, and remembers it for when sound comes on.
    void playMusic(int track, int loops = ENDLESS);
    void stopAll();

    /// The switch: 1 is on and 0 is off. Setting 1 restarts the remembered tracks; any other value silences everything.
    int volume() const { return _volume; }
    void setVolume(int volume);

    /// Dims the current track and those started later. Does nothing while sound is off.
    void musicVolume(float volume);
    /// musicVolume as a property, for fades.
    float mVolume() const { return _mVolume; }
    void setMVolume(float volume);

    void pauseSound();
    void continueSound();

private:
    platform::SoundId prepared(std::string_view name);
    platform::ChannelId playWhileOn(std::string_view name, int loops, std::chrono::milliseconds start);
    void startTrack(int track, int loops);

    int _volume = 1;
    float _masterVolume = 1;
    float _mVolume = 1;
    std::optional<int> _pauseVolume;
    platform::ChannelId _nowMChannel = platform::ChannelId::None;
    /// The tracks started since the last stopAll, repeats included.
    std::vector<int> _vPlayMusic;
    std::map<std::string, platform::SoundId, std::less<>> _prepared;
};

} // namespace ivel
