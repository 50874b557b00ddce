#pragma once

#include <array>

namespace ivel {

/// The player's experience and the level table. The points never go negative and never overflow.
class Experience
{
public:
    static constexpr int MAX_LEVEL = 5;

    /// The experience at which levels 1 to 5 begin.
    static constexpr std::array<int, MAX_LEVEL> levelupExpArr = {300, 900, 1900, 3100, 4600};

    static constexpr int startOf(int level) { return level > 0 ? levelupExpArr.at(level - 1) : 0; }

    /// The points between a level and the next. The top level, and any level outside the table, shows the last span.
    static int getMaxExp(int level);

    int getExp() const { return _points; }
    void setExp(int exp);
    void incExp(int n);

    int getLevel() const;

    /// The points gained inside the current level; the whole span at the top level.
    int getDisExp() const;

    /// The share of the current level reached, 0 to 1.
    double getExpPer() const;

private:
    int _points = 0;
};

} // namespace ivel
