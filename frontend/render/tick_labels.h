// The texts of one axis's labelled ticks, in one notation for the whole axis:
// plain decimals with as many places as the step between labels needs
// ("0.5, 1.0, 1.5"; "9000, 10000, 11000"), or, for values of a million and
// more or steps finer than 0.00001, powers of ten on every label ("1E6,
// 1.5E6"), never "1E4" beside "9000".
#pragma once

#include <string>
#include <vector>

namespace orvex::render {

// `values` are the labelled ticks, evenly spaced multiples of their step.
std::vector<std::string> TickLabels(const std::vector<long double>& values);

}  // namespace orvex::render
