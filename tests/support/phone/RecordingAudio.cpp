/*
 * Nothing is heard: each prepared sound leaves a name and each start a record, in vectors that
 * only grow, so an id is a position plus one. `setVolume` and the stops alter those records, and
 * the queries read them. `forget` moves the starting point of `played` and `count` alone;
 * `looping` and `last` still see everything.
 */
#include "support/phone/RecordingAudio.h"

#include <algorithm>

namespace ivel::test {

using platform::ChannelId;
using platform::SoundId;

namespace {

/// Ids count from 1, since 0 means none.
std::size_t indexOf(auto id)
{
    // Id 1 gives index 0. Id 0 would wrap round to the largest index, so callers rule out None
    // first.
    return static_cast<std::size_t>(id) - 1;
}

} // namespace

std::vector<std::string> RecordingAudio::played() const
{
    std::vector<std::string> names;
    for (const Playing& playing : std::span(_playings).subspan(_forgotten))
        names.push_back(playing.name);
    return names;
}

int RecordingAudio::count(std::string_view name) const
{
    return static_cast<int>(std::ranges::count(played(), name));
}

std::vector<std::string> RecordingAudio::looping() const
{
    std::vector<std::string> names;
    for (const Playing& playing : _playings) {
        // A record does not end by itself, so a sound played 3 times stays listed until it is
        // stopped or silenced.
        if (playing.times > 1 && !playing.stopped && playing.volume > 0)
            names.push_back(playing.name);
    }
    return names;
}

const RecordingAudio::Playing* RecordingAudio::last(std::string_view name) const
{
    const auto found = std::ranges::find(_playings.rbegin(), _playings.rend(), name, &Playing::name);
    // The pointer leads into `_playings` and holds only until the next `play`, which may move the
    // records.
    return found == _playings.rend() ? nullptr : &*found;
}

SoundId RecordingAudio::prepare(std::string_view name, platform::ByteView /*ogg*/)
{
    _names.emplace_back(name);
    // A name prepared twice gets two ids.
    return static_cast<SoundId>(_names.size());
}

ChannelId RecordingAudio::play(SoundId sound, const platform::Playback& playback)
{
    if (sound == SoundId::None)
        return ChannelId::None;
    _playings.push_back({.name = _names.at(indexOf(sound)), .times = playback.times, .volume = playback.volume});
    return static_cast<ChannelId>(_playings.size());
}

void RecordingAudio::setVolume(ChannelId channel, float volume)
{
    if (channel != ChannelId::None)
        _playings.at(indexOf(channel)).volume = volume;
}

void RecordingAudio::stop(ChannelId channel)
{
    if (channel != ChannelId::None)
        _playings.at(indexOf(channel)).stopped = true;
}

void RecordingAudio::stopAll()
{
    for (Playing& playing : _playings)
        playing.stopped = true;
}

} // namespace ivel::test
