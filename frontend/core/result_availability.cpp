#include "result_availability.h"

namespace orvex::frontend {

bool HasCurves(const TGraphPlot& graph) {
  for (int i = 0; i < graph.GetLineCount(); ++i)
    for (const TFloatPoint& point : graph.GetLines(i).fData)
      if (point.x != 0 || point.y != 0) return true;
  return false;
}

}  // namespace orvex::frontend
