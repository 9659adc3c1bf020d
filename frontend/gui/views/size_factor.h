// The size factor of the capacity profiles steps through 1, 2, ..., 9, 10,
// 20, ... times a power of ten. It is always above 0: the steps take its
// decimal logarithm.
#pragma once

namespace orvex::gui {

inline constexpr double kMinSizeFactor = 0.001;
inline constexpr double kMaxSizeFactor = 1000;

// The next factor up and down from `factor`; a factor that is not above 0
// (or not a number) steps from 1.
double SizeFactorUp(double factor);
double SizeFactorDown(double factor);

}  // namespace orvex::gui
