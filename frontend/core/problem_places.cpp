#include "problem_places.h"

#include <vector>

namespace orvex::frontend {

namespace {

using P = TInputPlace;

struct TItemPlace {
  const char* item;  // the layout's item name
  P window;
  const char* field;
};

// Captions as the windows show them (without their "&" keyboard marks).
const std::vector<TItemPlace>& ItemPlaces() {
  static const std::vector<TItemPlace> places{
      {"unit system", P::Menu, "Units"},
      {"analysis mode METHOD", P::Menu, "Computation Methods"},
      {"design method NLRFD", P::Menu, "Design Method (ASD or LRFD)"},
      {"type of loading KCYCL", P::ShaftLength, "Type of Loading"},
      {"uplift reduction factor RCYCL", P::ShaftLength, "Reduction factor for uplift loading"},
      {"output depth increment PINC", P::ControlOptions, "Output Increment"},
      {"end bearing in sands IMOD", P::ControlOptions, "End Bearing in Sands"},
      {"multiple-length switch IPENT", P::MultipleLengths, "Evaluate Shaft Lengths (for Specified Diameter)"},
      {"design-chart switch IChart", P::DesignCharts, "Compute ASD/LRFD Design Charts"},
      {"UseElevation", P::ControlOptions, "Use Elevation instead of Depth for Label of Vertical Axis"},
      {"elevation of the shaft top ValElevation", P::ControlOptions, "Elevation for Top of Shaft"},
      {"t-z curves switch PrintTZCurves", P::PrintTZCurves, "Print Internally-Generated"},
      {"minimum stem diameter DSTART", P::ShaftProperties, "Minimum Shaft Diameter, B, to be Considered"},
      {"maximum stem diameter DIALIM", P::ShaftProperties, "Maximum Shaft Diameter, B, to be Considered"},
      {"ratio of base to stem diameter RATIO", P::ShaftProperties, "Ratio of Base Diameter to Shaft Diameter, Bb/B"},
      {"bell angle BELANGL", P::ShaftProperties, "Angle of Bell with Respect to Vertical, Ang"},
      {"upper exclusion zone TOPLENG", P::ShaftProperties, "Length of Upper Exclusion Zone without Skin Friction, Lue"},
      {"bottom exclusion zone BS", P::ShaftProperties, "Length of Bottom Portion of Shaft without Skin Friction, Lle"},
      {"modulus of elasticity of the shaft EPILE", P::ShaftProperties, "Modulus of Elasticity of Drilled Shaft"},
      {"number of soil layers", P::SoilLayers, "Layers"},
      {"water table depth WTD", P::WaterTable, "Depth of water table"},
      {"design load LPD", P::DesignLoad, "Enter the design load"},
      {"proposed shaft length PD", P::ShaftLength, "Enter the proposed length"},
      {"design load LPD or proposed shaft length PD", P::Menu, "Computation Methods"},
      {"factor of safety on side resistance FST", P::FactorOfSafety, "The F.S. applied to the ultimate side friction"},
      {"factor of safety on base resistance FSB", P::FactorOfSafety, "The F.S. applied to the ultimate base capacity"},
      {"minimum shaft length PDMIN", P::MultipleLengths, "Minimum shaft length"},
      {"length increment PDINCR", P::MultipleLengths, "Shaft length increment"},
      {"diameter increment DIAMINCR", P::DesignCharts, "Shaft diameter increment"},
      {"number of settlement values NPOINTPD", P::DesignCharts, "Number of Points"},
      {"settlement PDSETT", P::DesignCharts, "Defined Settlements"},
      {"number of t-z depths", P::PrintTZCurves, "Edit Depths"},
      {"t-z depth", P::PrintTZCurves, "Edit Depths"},
      // The soil layers window.
      {"soil criterion code", P::SoilLayers, "Soil Type"},
      {"depth of the layer bottom", P::SoilLayers, "Depth at Bottom"},
      {"limit of unit side resistance QS", P::SoilLayers, "Max. Side Friction"},
      {"limit of unit base resistance QB", P::SoilLayers, "Max. End Bearing"},
      {"resistance factor for side resistance RS", P::SoilLayers, "LRFD Res. Factor (Side Friction)"},
      {"resistance factor for base resistance RB", P::SoilLayers, "LRFD Res. Factor (End Bearing)"},
      // A layer's own data.
      {"total unit weight", P::LayerData, "Total Unit Weight"},
      {"friction angle", P::LayerData, "Friction Angle"},
      {"interface friction angle", P::LayerData, "Interface Friction Angle"},
      {"SPT blow count N", P::LayerData, "Blow Counts from SPT"},
      {"bearing capacity coefficient Nc", P::LayerData, "Bearing Capacity Coefficient, Nc"},
      {"cohesion", P::LayerData, "Cohesion"},
      {"adhesion factor alpha at the top", P::LayerData, "Alpha Factor (top of layer)"},
      {"adhesion factor alpha at the bottom", P::LayerData, "Alpha Factor (bottom of layer)"},
      {"uniaxial compressive strength of rock", P::LayerData, "Rock Compressive Strength"},
      {"uniaxial compressive strength of concrete", P::LayerData, "Concrete Compressive Strength"},
      {"spacing of discontinuities", P::LayerData, "Discontinuity Spacing"},
      {"thickness of discontinuities", P::LayerData, "Discontinuity Thickness"},
      {"socket diameter", P::LayerData, "Socket Diameter"},
      {"elastic modulus of intact rock", P::LayerData, "Elastic Modulus"},
      {"elastic modulus of rock core", P::LayerData, "Elastic Modulus of Rock Core"},
      {"RQD", P::LayerData, "RQD, %"},
      {"interface condition", P::LayerData, "Interface Condition Index"},
      {"concrete slump", P::LayerData, "Concrete Slump"},
      {"Poisson's ratio", P::LayerData, "Poisson Ratio"},
      {"Young's modulus", P::LayerData, "Young Modulus (optional)"},
      {"beta", P::LayerData, "Beta Value"},
      {"side-resistance procedure code M", P::LayerData, "Side Friction Procedure"},
      {"procedure parameter at the top", P::LayerData, "Ko, Beta Value or Exponent m of the procedure (top of layer)"},
      {"procedure parameter at the bottom", P::LayerData,
       "Ko, Beta Value or Exponent m of the procedure (bottom of layer)"},
  };
  return places;
}

std::string WindowCaption(P window, int layer) {
  switch (window) {
    case P::Menu: return "Data menu";
    case P::ProjectTitle: return "Project Title";
    case P::ControlOptions: return "Control Options";
    case P::SoilLayers: return "Soil Layers";
    case P::LayerData: return "Data for Layer " + std::to_string(layer);
    case P::ShaftProperties: return "Drilled-Shaft Properties";
    case P::WaterTable: return "Water Table";
    case P::ShaftLength: return "Drilled Shaft Length";
    case P::DesignLoad: return "Specification of Design Load";
    case P::FactorOfSafety: return "Factor of Safety (F.S.)";
    case P::MultipleLengths: return "Multiple Shaft Lengths";
    case P::DesignCharts: return "ASD/LRFD Design Charts";
    case P::PrintTZCurves: return "Option of Printing t-z Curves";
  }
  return {};
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::optional<TProblemPlace> PlaceOfItem(const std::string& itemName, int layer) {
  for (const TItemPlace& place : ItemPlaces()) {
    if (itemName != place.item) continue;
    TProblemPlace found{place.window, WindowCaption(place.window, layer), place.field, layer};
    // The soil layers window lists every layer: say which row.
    if (place.window == P::SoilLayers && layer > 0) found.field += " of layer " + std::to_string(layer);
    return found;
  }
  return std::nullopt;
}

std::optional<TProblemPlace> PlaceOf(const TDataFileProblem& problem) { return PlaceOfItem(problem.itemName, problem.layer); }

std::string ProblemForUser(const std::string& fileName, const TDataFileProblem& problem) {
  const std::optional<TProblemPlace> place = PlaceOf(problem);
  if (!place) return FormatProblem(fileName, problem);
  std::string message = problem.message;
  // "minimum stem diameter DSTART 0 is out of range" reads "0 is out of range"
  // after the field; the name inside a message ("expected a real number
  // (minimum stem diameter DSTART)") becomes the field's caption.
  if (message.starts_with(problem.itemName + " ")) message.erase(0, problem.itemName.size() + 1);
  ReplaceAll(message, "(" + problem.itemName + ")", "(" + place->field + ")");
  std::string text = place->caption + ", " + place->field + ": ";
  if (problem.severity == TProblemSeverity::Warning) text += "warning: ";
  text += message + " (line " + std::to_string(problem.line);
  if (problem.item > 0) text += ", item " + std::to_string(problem.item);
  return text + " of " + fileName + ")";
}

}  // namespace orvex::frontend
