/*
 * Turns the text of motion files into Motion values. parseMotions cuts each line at '#', splits it
 * into Words and hands it to readLine, which either opens a new motion at a heading or adds keys
 * to the last one opened. The order of lines therefore matters: a heading comes before its keys,
 * and a repeat or mirror copies just the keys read above it. The readers take words from the front
 * and throw std::invalid_argument on a fault, which parseMotions turns into a BakeError with the
 * source and line number. loadMotions joins the files and keeps labels unique, which findMotion
 * relies on.
 */
#include "bake/animation/MotionFiles.h"

#include "bake/animation/Limbs.h"
#include "bake/core/BakeError.h"
#include "bake/core/Text.h"

#include <algorithm>
#include <deque>
#include <sstream>

namespace ivel::bake {

namespace {

constexpr double DANCE_BEATS = 4;
// readKeys casts a word's position here to Approach, so the order must match the enumerators.
constexpr std::string_view APPROACHES = "flow snap rise fall";

/// The words of one line, taken from the front.
class Words
{
public:
    explicit Words(std::string_view line) { std::ranges::move(split(line), std::back_inserter(_left)); }

    bool empty() const { return _left.empty(); }
    // The front of an empty deque is undefined, so callers test empty() first.
    const std::string& peek() const { return _left.front(); }

    std::string take()
    {
        // Throwing here lets the readers ask for word after word without checking the count
        // themselves.
        if (empty())
            throw std::invalid_argument("ends too soon");
        std::string word = std::move(_left.front());
        _left.pop_front();
        return word;
    }

    double takeNumber()
    {
        const std::string word = take();
        const auto number = parseNumber(word);
        if (!number)
            throw std::invalid_argument("\"" + word + "\" stands where a number should");
        return *number;
    }

    /// The next word's position among the choices.
    std::size_t takeChoice(std::string_view choices)
    {
        const std::string word = take();
        const auto all = split(choices);
        const auto chosen = std::ranges::find(all, word);
        if (chosen == all.end())
            throw std::invalid_argument("\"" + word + "\" is none of: " + std::string(choices));
        // The position is what gets stored: "rise" among "flow snap rise fall" gives 2. Reordering
        // a list of choices thus changes what the numbers mean.
        return chosen - all.begin();
    }

private:
    std::deque<std::string> _left;
};

Motion readHeading(const std::string& kind, Words& words)
{
    Motion motion;
    motion.label = words.take();
    motion.signalsEnd = kind == "dance";
    motion.loops = kind == "dance" || kind == "loop";
    // A still has no length word, so whatever follows its label is already title. A dance has none
    // either and gets DANCE_BEATS; loop and once must give a number after the label.
    if (kind != "still") {
        motion.beats = kind == "dance" ? DANCE_BEATS : words.takeNumber();
        if (motion.beats <= 0)
            throw std::invalid_argument("the length must be more than 0");
    }
    while (!words.empty())
        motion.title += (motion.title.empty() ? "" : " ") + words.take();
    return motion;
}

void addKey(Motion& motion, Motion::TrackName name, const MotionKey& key)
{
    // In a loop the end is the beginning of the next round, so a dance of 4 beats takes keys from
    // 0 up to, but without, 4. A "once" of 4 beats may have a key on 4 itself.
    if (key.beat < 0 || key.beat > motion.beats || (motion.loops && key.beat == motion.beats))
        throw std::invalid_argument("beat " + formatNumber(key.beat) + " lies outside " + motion.label);
    motion.setKey(name, key);
}

std::pair<Channel, ChannelValue> readValue(const std::string& name, Words& words, const Rig& rig)
{
    if (name == "reach") {
        // Braces evaluate from left to right, so the first word is x and the second y. The
        // arguments of a plain call would have no such order.
        const auto arm = armReaching(rig, Pivot{words.takeNumber(), words.takeNumber()});
        if (!arm)
            throw std::invalid_argument("the arm cannot reach there");
        return {Channel::Arm, *arm};
    }
    const auto info = std::ranges::find(CHANNELS, name, &ChannelInfo::name);
    if (info == CHANNELS.end())
        throw std::invalid_argument("there is no channel \"" + name + "\"");
    // Numbers that the channel does not use stay 0, so that whole values can be compared.
    ChannelValue value{};
    for (std::size_t number = 0; number < info->numbers; ++number)
        value[number] =
            info->choices.empty() ? words.takeNumber() : static_cast<double>(words.takeChoice(info->choices));
    // A channel's place in CHANNELS is its enumerator, so the two must keep the same order.
    return {static_cast<Channel>(info - CHANNELS.begin()), value};
}

void readKeys(Motion& motion, double beat, Words& words, const Rig& rig)
{
    Approach approach = Approach::Flow;
    // The approach is optional, is looked for only straight after the beat, and holds for every
    // key on the line.
    if (!words.empty() && std::ranges::count(split(APPROACHES), words.peek()) > 0)
        approach = static_cast<Approach>(words.takeChoice(APPROACHES));

    while (!words.empty()) {
        std::string name = words.take();
        // A last letter L or R picks one side: "reachL" is read as "reach" for the left. Without
        // it, a paired channel gets the same key on both sides. A channel's own name must
        // therefore not end in either capital.
        const bool left = name.ends_with('L');
        const bool right = name.ends_with('R');
        if (left || right)
            name.pop_back();
        const auto [channel, value] = readValue(name, words, rig);
        if ((left || right) && !infoOf(channel).paired)
            throw std::invalid_argument("\"" + name + "\" has no sides");
        // Channels without sides keep their keys under Side::Left, which is also where they are
        // looked up.
        if (!right)
            addKey(motion, {channel, Side::Left}, {beat, value, approach});
        if (!left && infoOf(channel).paired)
            addKey(motion, {channel, Side::Right}, {beat, value, approach});
    }
}

/// "0 2 at 2" copies the keys from beat 0 up to, but without, beat 2.
void copyKeys(Motion& motion, Words& words, bool mirrored)
{
    const double from = words.takeNumber();
    const double to = words.takeNumber();
    words.takeChoice("at");
    const double shift = words.takeNumber() - from;

    // addKey changes the tracks, so the loop runs over a copy. This also keeps fresh copies from
    // being copied again.
    const auto originals = motion.tracks;
    for (const auto& [name, track] : originals) {
        auto [channel, side] = name;
        if (mirrored && infoOf(channel).paired)
            side = side == Side::Left ? Side::Right : Side::Left;
        for (MotionKey key : track) {
            // With "0 2 at 2" the shift is 2: a key on 0.5 is copied to 2.5, while one on 2 is
            // passed over. A copy that lands outside the motion is refused by addKey.
            if (key.beat < from || key.beat >= to)
                continue;
            key.beat += shift;
            // Swapping sides is not enough for a channel that points sideways: its first number
            // must change sign too.
            if (mirrored && infoOf(channel).sideways)
                key.value[0] = -key.value[0];
            addKey(motion, {channel, side}, key);
        }
    }
}

void readLine(std::vector<Motion>& motions, Words words, const Rig& rig)
{
    if (words.empty())
        return;
    const std::string first = words.take();
    if (first == "dance" || first == "loop" || first == "once" || first == "still")
        motions.push_back(readHeading(first, words));
    else if (motions.empty())
        throw std::invalid_argument("a file begins with dance, loop, once or still");
    else if (first == "repeat" || first == "mirror")
        copyKeys(motions.back(), words, first == "mirror");
    else
        readKeys(motions.back(), Words(first).takeNumber(), words, rig);
    // Headings and key lines read on until no word is left, so this catches surplus words after
    // repeat or mirror.
    if (!words.empty())
        throw std::invalid_argument("\"" + words.peek() + "\" is left over");
}

} // namespace

std::vector<Motion> parseMotions(std::string_view text, const Path& source, const Rig& rig)
{
    std::vector<Motion> motions;
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            // Without a '#', find gives npos and substr keeps the whole line. A line that is only
            // a comment becomes empty and is skipped, but is still counted.
            readLine(motions, Words(line.substr(0, line.find('#'))), rig);
        } catch (const std::invalid_argument& fault) {
            throw BakeError(source, "line " + std::to_string(number) + ": " + fault.what());
        }
    }
    return motions;
}

std::vector<Motion> loadMotions(const Path& art, const Rig& rig)
{
    std::vector<Motion> motions;
    for (const Path& file : listFiles(art / "animations", ".anim")) {
        for (Motion& motion : parseMotions(readFile(file), file, rig)) {
            // Motions are added one at a time, so a label used twice within one file is caught as
            // well.
            if (std::ranges::count(motions, motion.label, &Motion::label) > 0)
                throw BakeError(file, "the label " + motion.label + " is taken");
            motions.push_back(std::move(motion));
        }
    }
    return motions;
}

// The reference points into the vector, so it holds only while the vector lives and is not
// changed.
const Motion& findMotion(const std::vector<Motion>& motions, std::string_view label)
{
    const auto motion = std::ranges::find(motions, label, &Motion::label);
    if (motion == motions.end())
        throw std::invalid_argument("there is no animation \"" + std::string(label) + "\"");
    return *motion;
}

} // namespace ivel::bake
