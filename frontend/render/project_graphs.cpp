#include "project_graphs.h"

#include "graph_view.h"

namespace orvex::render {

void PrepareForPage(frontend::TGraphPlot& graph) {
  ActivateCurves(graph);
  graph.fShowLayers = graph.GetLayerLineCount() > 0;
}

}  // namespace orvex::render
