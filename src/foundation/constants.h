// The mathematical constants of the program, all from std::numbers: pi and
// its multiples, and the conversions between degrees and radians.  Files
// take them from here instead of writing their own digits.
#pragma once

#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = std::numbers::pi / 2.0;
inline constexpr double kThreeHalfPi = 3.0 * std::numbers::pi / 2.0;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kRadians_Per_Degree = std::numbers::pi / 180.0;
inline constexpr double kDegrees_Per_Radian = 180.0 / std::numbers::pi;
