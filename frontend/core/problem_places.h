// Where the user mends a value the data file check found wrong: the window
// and the field caption the user sees for each item of the data file, so
// that a problem reads "Drilled-Shaft Properties, Minimum Shaft Diameter ...:
// ..." instead of a line number and an internal name like DSTART.
//
// One table, keyed by the item names of the data file layout
// (data_file_layout.h); the window program opens the window a problem names.
#pragma once

#include <optional>
#include <string>

#include "data_file_check.h"

namespace orvex::frontend {

// The windows a value is edited in; Menu for the choices made in the main
// window's menus (units, design method, computation method).
enum class TInputPlace {
  Menu,
  ProjectTitle,
  ControlOptions,
  SoilLayers,
  LayerData,  // "Data for Layer n", opened from the Soil Layers window
  ShaftProperties,
  WaterTable,
  ShaftLength,
  DesignLoad,
  FactorOfSafety,
  MultipleLengths,
  DesignCharts,
  PrintTZCurves,
};

struct TProblemPlace {
  TInputPlace window;
  std::string caption;  // the window's caption as the user sees it ("Data for Layer 3")
  std::string field;    // the field's caption, without its keyboard mark
  int layer = 0;        // 1-based, for the soil layer windows
};

// The place of the data file item `itemName` (in layer `layer`, 0 outside
// the layer blocks), or nothing for an item without a field.
std::optional<TProblemPlace> PlaceOfItem(const std::string& itemName, int layer);
std::optional<TProblemPlace> PlaceOf(const TDataFileProblem& problem);

// The problem as the user reads it: "<window>, <field>: <what is wrong>",
// the internal name in the message replaced by the field's caption, then
// where it stands in the data file ("(line 4, item 1 of pier.ox8d)").
// A problem without a field keeps the form of FormatProblem.
std::string ProblemForUser(const std::string& fileName, const TDataFileProblem& problem);

}  // namespace orvex::frontend
