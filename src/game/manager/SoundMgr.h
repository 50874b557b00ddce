#pragma once

#include "game/Singleton.h"
#include "game/manager/Sounds.h"
#include "platform/Audio.h"

#include <bitset>
#include <map>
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

    /// What silences the game for a while: a switch to another app, or a video that plays sound of its own.
    enum class PauseBy
    {
        App,
        Video
    };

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

    /// Silences everything and remembers the sound as it is: the switch, the master volume and each track's volume.
    /// The sound comes back, with its tracks from their beginnings and without the effects, when every pause has
    /// ended; continuing a pause that was not begun changes nothing.
    void pauseSound(PauseBy by = PauseBy::App);
    void continueSound(PauseBy by = PauseBy::App);

private:
    struct PlayedTrack
    {
        int track;
        float volume; ///< as it is heard while sound is on
    };

    platform::SoundId prepared(std::string_view name);
    platform::ChannelId playWhileOn(std::string_view name, int loops, std::chrono::milliseconds start);
    void startTrack(int track, int loops, float volume);
    void restartTracks();

    int _volume = 1;
    float _masterVolume = 1;
    float _mVolume = 1;
    std::bitset<2> _pausedBy;
    /// The switch and the master volume as the first of the pauses found them.
    int _pauseVolume = 0;
    float _pauseMaster = 0;
    platform::ChannelId _nowMChannel = platform::ChannelId::None;
    /// The tracks started since the last stopAll, repeats included. The last one plays on the current channel.
    std::vector<PlayedTrack> _vPlayMusic;
    std::map<std::string, platform::SoundId, std::less<>> _prepared;
};

} // namespace ivel
