// How curve k looks in an exported chart: the graph window's colour sequence
// (black, blue, red, … by k mod 17), so a curve keeps its colour in the
// workbook, and a marker shape that changes from curve to curve.
#pragma once

#include <cstdint>

namespace orvex::frontend {

uint32_t CurveColour(int curve);      // 0xRRGGBB
uint8_t CurveMarkerType(int curve);   // an LXW_CHART_MARKER_* shape

}  // namespace orvex::frontend
