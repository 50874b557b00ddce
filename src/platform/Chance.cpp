#include "platform/Chance.h"

#include <cmath>
#include <limits>

namespace ivel::platform {

double SeededChance::draw()
{
    // The standard distributions differ between libraries, and some of them can round up to 1.
    constexpr int BITS = std::numeric_limits<double>::digits;
    return std::ldexp(static_cast<double>(_generator() >> (std::mt19937_64::word_size - BITS)), -BITS);
}

} // namespace ivel::platform
