/*
 * Derives level and progress from a single points value, looked up in the ascending table of level
 * starts.
 */
#include "game/manager/board/Experience.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ivel {

int Experience::getMaxExp(int level)
{
    // Levels 5 and -1 both become 4, giving 4600 - 3100 = 1500.
    if (level < 0 || level >= MAX_LEVEL)
        level = MAX_LEVEL - 1;
    return startOf(level + 1) - startOf(level);
}

void Experience::setExp(int exp)
{
    _points = std::max(exp, 0);
}

void Experience::incExp(int n)
{
    const std::int64_t sum = std::int64_t{_points} + n;
    _points = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int Experience::getLevel() const
{
    // Counts the starts not above the points: 899 is level 1, 900 level 2.
    return static_cast<int>(std::ranges::upper_bound(levelupExpArr, _points) - levelupExpArr.begin());
}

int Experience::getDisExp() const
{
    const int level = getLevel();
    return level == MAX_LEVEL ? getMaxExp(level) : _points - startOf(level);
}

double Experience::getExpPer() const
{
    return static_cast<double>(getDisExp()) / getMaxExp(getLevel());
}

} // namespace ivel
