#pragma once

// An animation as its author keys it: where hips, feet and hands go on which beat. docs/artists-guide.md has the
// format.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ivel::bake {

/// The dance tracks have 120 beats a minute.
inline constexpr double SECONDS_PER_BEAT = 0.5;

/// In the order of CHANNELS.
enum class Channel
{
    Hip,
    Tilt,
    Lean,
    Head,
    Look,
    Shrug,
    Jump,
    Slide,
    Spin,
    Arm,
    Wrist,
    Foot,
    Knee,
    Hand,
    Stance,
    Eye,
    Lid,
    Brow,
    Mouth,
    Cheeks
};

/// Her own left and right. A channel that is not paired has only a left.
enum class Side
{
    Left,
    Right
};

inline constexpr std::array SIDES = {Side::Left, Side::Right};

/// One or two numbers, or the position of a word among the channel's choices.
using ChannelValue = std::array<double, 2>;

struct ChannelInfo
{
    std::string_view name;
    std::size_t numbers = 1;
    ChannelValue rest{};
    std::string_view choices{}; ///< if any, the channel takes one of these words and jumps from key to key
    bool paired = false;
    bool sideways = false; ///< a mirror negates its first number
    bool ofFace = false;
};

inline constexpr std::array CHANNELS = std::to_array<ChannelInfo>({
    {.name = "hip", .numbers = 2, .sideways = true},
    {.name = "tilt", .sideways = true},
    {.name = "lean", .sideways = true},
    {.name = "head", .sideways = true},
    {.name = "look", .numbers = 2, .sideways = true},
    {.name = "shrug"},
    {.name = "jump"},
    {.name = "slide", .sideways = true},
    {.name = "spin", .sideways = true},
    {.name = "arm", .numbers = 2, .rest = {20, 20}, .paired = true},
    {.name = "wrist", .paired = true},
    {.name = "foot", .numbers = 2, .rest = {10.5, 0}, .paired = true},
    {.name = "knee", .rest = {0.3}, .paired = true},
    {.name = "hand", .choices = "soft open vee fist", .paired = true},
    {.name = "stance", .choices = "straight turned", .paired = true},
    {.name = "eye", .choices = "open closed happy squeezed", .paired = true, .ofFace = true},
    {.name = "lid", .rest = {1}, .paired = true, .ofFace = true},
    {.name = "brow", .numbers = 2, .paired = true, .ofFace = true},
    {.name = "mouth", .choices = "lips laugh grin gasp wail pout frown", .ofFace = true},
    {.name = "cheeks", .choices = "plain flush tears gloom", .ofFace = true},
});

constexpr const ChannelInfo& infoOf(Channel channel)
{
    return CHANNELS[static_cast<std::size_t>(channel)];
}

/// How a key is arrived at.
enum class Approach
{
    Flow, ///< passes through without a stop, and slows down where it turns round
    Snap, ///< fast, a little too far, and back
    Rise, ///< slowing down
    Fall  ///< speeding up
};

struct MotionKey
{
    double beat = 0;
    ChannelValue value{};
    Approach approach = Approach::Flow;
};

struct Motion
{
    using TrackName = std::pair<Channel, Side>;
    using Track = std::vector<MotionKey>; ///< at least one key, in order of time

    std::string label;
    std::string title;
    double beats = 0; ///< 0 makes a still
    bool loops = false;
    bool signalsEnd = false; ///< whether each round ends with the event that the choreography counts
    std::map<TrackName, Track> tracks;

    /// Adds the key, in place of any on the same beat.
    void setKey(TrackName name, const MotionKey& key);

    /// A loop runs on from its last key to its first; anything else holds them.
    ChannelValue at(double beat, Channel channel, Side side = Side::Left) const;

    bool movesBody() const;
    bool movesFace() const;
};

} // namespace ivel::bake
