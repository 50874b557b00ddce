/*
 * Collects the baking instructions from the text of an ABC score. Score::parse goes through the
 * lines, skips those whose first word is not %%bake, and stores what the second word asks for.
 * Numbers pass through readNumber, which enforces their range. What is required is checked only
 * after the last line, so the order of the lines is free.
 */
#include "bake/sound/Score.h"

#include <sstream>
#include <stdexcept>

namespace ivel::bake {
namespace {

// The least length must stay above 0, since 0 seconds is how parse recognises that no length was
// given.
constexpr double MIN_SECONDS = 0.05;
constexpr double MAX_SECONDS = 300;
constexpr double MIN_GAIN = -40;
constexpr double MAX_GAIN = 12;

double readNumber(std::istream& words, const std::string& key, double least, double most)
{
    double value = 0;
    // Both limits are allowed values. Words after the number are not looked at.
    if (!(words >> value) || value < least || value > most) {
        std::ostringstream reason;
        reason << "%%bake " << key << " needs a number from " << least << " to " << most;
        throw std::runtime_error(reason.str());
    }
    return value;
}

} // namespace

Score Score::parse(std::string_view abc)
{
    Score score;
    std::istringstream lines{std::string(abc)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mark;
        std::string key;
        words >> mark >> key;
        if (mark != "%%bake") {
            continue;
        }
        if (key == "asset") {
            words >> score.asset;
        } else if (key == "length" || key == "loop") {
            // Both keys set both fields, so the last one wins: "loop 8" followed by "length 2"
            // gives two seconds without a loop.
            score.seconds = readNumber(words, key, MIN_SECONDS, MAX_SECONDS);
            score.loops = key == "loop";
        } else if (key == "gain") {
            score.gain = readNumber(words, key, MIN_GAIN, MAX_GAIN);
        } else {
            throw std::runtime_error("unknown line: " + line);
        }
    }
    if (score.asset.empty() || score.seconds == 0) {
        throw std::runtime_error("a score needs %%bake asset, and %%bake length or %%bake loop");
    }
    return score;
}

} // namespace ivel::bake
