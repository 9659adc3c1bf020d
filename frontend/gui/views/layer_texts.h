// The texts that describe a soil layer in the model views: the elevation
// view's two-line description and the 3-D view's label and depth label.
// Numbers are written plainly ("120", "32.5") with the project's units.
#pragma once

#include <string>
#include <vector>

namespace orvex::frontend {
class TGridTable;
}

namespace orvex::gui {

// The elevation view's description of a layer of soil type `soilType` from
// `top` to `bottom`; `parameters` is the layer's parameter table, whose top
// row gives the values (missing values read as 0). Depths and values carry
// their units in `unitSystem` (1 English, 2 SI).
std::vector<std::string> LayerDescription(int soilType, long double top, long double bottom,
                                          const frontend::TGridTable* parameters, int unitSystem);

// "Layer 2: clay (FHWA Spec.)".
std::string LayerLabel(int index, int soilType);

// "12.5 ft" or "3.8 m".
std::string DepthLabel(long double depth, int unitSystem);

}  // namespace orvex::gui
