// The eleven grid tables of the main window, declared in code: the soil
// layer table D (one row per layer, its column 2 holding each layer's
// parameter table), the nine parameter-table templates it copies from by
// soil type, and the depth list of generated t-z curves TblTZDepth.
//
// Soil layer table D (Identifier 21, rows 1..kMaxSoilLayers for editing):
//   0 soil type 1..9 (enumeration)   1 depth at bottom, L2
//   2 parameter table (by soil type) 3 max. side friction QS, F/L2^2
//   4 max. end bearing QB, F/L2^2    5, 6 LRFD resistance factors RS, RB (default 1)
// Parameter tables have two rows: the top (row 0) and the bottom (row 1) of
// the layer; their columns per soil type are listed in main_tables.cpp.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "grid_table.h"

namespace orvex::frontend {

// Column indices of D.
enum SoilLayerColumn : int {
  kSoilType = 0,
  kBottomDepth = 1,
  kLayerData = 2,
  kMaxSideFriction = 3,
  kMaxEndBearing = 4,
  kSideResistanceFactor = 5,
  kEndResistanceFactor = 6,
};

// The soil type codes of column 0, as data files number the criteria.
enum class SoilTypeCode : int {
  Sand = 1,
  Clay = 2,
  Shale = 3,
  StrongRock = 4,
  DecomposedRock = 5,
  WeakRock = 6,
  NewStrongRock = 7,
  GravellySand = 8,
  Gravel = 9,
};

// The soil type names of column 0, for codes 1 to 9.
const std::array<std::string, 9>& SoilTypeNames();

class TMainTables {
 public:
  TMainTables();
  TMainTables(const TMainTables&) = delete;
  TMainTables& operator=(const TMainTables&) = delete;

  // Templates first: D refers to them and goes before them.
  TGridTable tblDataSand;
  TGridTable tblDataClay;
  TGridTable tblDataShale;
  TGridTable tblDataStrongRock;
  TGridTable tblDataGravel;
  TGridTable tblDataWeakRock;
  TGridTable tblNewStrongRock;
  TGridTable tblDataGravellysand;
  TGridTable tblRollinsGravel;
  TGridTable D;
  TGridTable TblTZDepth;

  // The main window's own changed flag (edits outside the tables).
  bool WindowChanged = false;

  // The template of soil type `code` (1..9), or nullptr.
  TGridTable* Template(int code);
  // All eleven, D first.
  std::vector<TGridTable*> All();

  // The parameter table of layer `row` (0-based), or nullptr for a layer
  // whose soil type has no template.
  TGridTable* LayerTable(int row) const { return D.GetDataValue(kLayerData, row); }

  void SetUnits(int system);
  // Row count 0 everywhere.
  void Empty();
  // Raises every table with fewer rows than its minimum to that minimum.
  void FillMinimumRows();
  bool AnyChanged();
  void ResetChanged();
  // The resistance factor columns of D show only under LRFD design.
  void ShowResistanceFactors(bool visible);
};

}  // namespace orvex::frontend
