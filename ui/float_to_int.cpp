#include "ui/float_to_int.h"

#include <cmath>
#include <limits>

int truncateToInt(float value)
{
    if (std::isnan(value)) return 0;
    // -2^31 and 2^31 are exact floats; every float in [-2^31, 2^31) truncates into an int.
    constexpr float twoTo31 = 2147483648.0f;
    if (value >= twoTo31) return std::numeric_limits<int>::max();
    if (value < -twoTo31) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
