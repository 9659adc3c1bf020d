/*
 * Gives curve k a chart colour and a marker shape by cycling through fixed tables, so the same
 * curve index looks the same in every exported chart.
 */
#include "chart_style.h"

#include <array>
#include <xlsxwriter.h>

namespace orvex::frontend {

uint32_t CurveColour(int curve) {
  static constexpr std::array<uint32_t, 17> kColours = {
      0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x800000, 0x000080, 0xFF00FF, 0x808000,
      0x008080, 0x808080, 0x00FF00, 0x808080, 0xC0C0C0, 0xC0C0C0, 0xFFFF00, 0x00FFFF};
  // The colours wrap after 17 curves: curve 17 takes curve 0's colour.
  return kColours[static_cast<std::size_t>(curve) % kColours.size()];
}

uint8_t CurveMarkerType(int curve) {
  // The window's first shapes are a triangle and a square; the rest follow.
  static constexpr std::array<uint8_t, 7> kMarkers = {
      LXW_CHART_MARKER_TRIANGLE, LXW_CHART_MARKER_SQUARE, LXW_CHART_MARKER_DIAMOND, LXW_CHART_MARKER_CIRCLE,
      LXW_CHART_MARKER_X,        LXW_CHART_MARKER_STAR,   LXW_CHART_MARKER_PLUS};
  // The seven shapes wrap: curve 7 takes curve 0's triangle again.
  return kMarkers[static_cast<std::size_t>(curve) % kMarkers.size()];
}

}  // namespace orvex::frontend
