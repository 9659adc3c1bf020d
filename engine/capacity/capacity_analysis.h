// The capacity of one shaft diameter: sweeps the profile foot by foot, adds
// the side resistance of each foot, computes the point base resistance at
// each depth, and turns them into the rows of the capacity table. Pure
// computation: the notes it collects are turned into text by the report.
#pragma once

#include <string>
#include <vector>

#include "capacity/case_totals.h"
#include "capacity/coefficient_estimates.h"
#include "capacity/depth_site.h"
#include "capacity/side_resistance.h"
#include "rock/weak_rock.h"

namespace orvex::engine {

// One depth of the sweep.
struct DepthResult {
  int depth = 0;          // ft
  int layer = 0;          // index into the layers
  int row = 0;            // the shaft length whose side resistance ends here
  float stress = 0.0f;    // σ'v, psf
  float unitSide = 0.0f;  // fs, tsf, limited
  float qs = 0.0f;        // cumulative, tons
  float factoredQs = 0.0f;
  float pointBase = 0.0f;  // Qp, tons
};

// A condition met at a depth, for the report or the run-time message file.
struct CaseNote {
  SiteNote note = SiteNote::None;
  int layer = 0;
  int depth = 0;
};

struct CaseResult {
  ShaftGeometry shaft;
  std::vector<Layer> layers;         // the profile with its bottoms rounded
  std::vector<DepthResult> depths;   // sweep order
  std::vector<CapacityRow> rows;     // every whole-foot length with two base diameters of soil below
  PointBaseTable bases;              // the point base values by depth that the rows average
  std::vector<CaseNote> notes;       // in sweep order
  std::vector<std::string> methodMessages;  // the geomaterial methods' own run-time lines
  std::vector<std::string> rockMessages;    // the rock methods' lines for "ROCKMSG.DAT"
  float weakRockFirstQs = -1.0f;     // QS after the first weak-rock foot; -1 when none
  // What the sweep carried through the weak rock (mean Ei, QS above the
  // first weak-rock foot), as the weak-rock load-settlement relation needs it.
  WeakRockCaseState weakRock;
  bool safetyFactorsReplaced = false;  // a factor of safety of 0 or less was taken as 1
};

// Analyses the stem diameter `stem` (ft) for `problem`, whose coefficients
// have been estimated (EstimateMissingCoefficients).
CaseResult AnalyseCapacity(const Problem& problem, const std::vector<LayerEstimates>& estimates, float stem);

// Index of the row where the case ends, or -1: in mode 1 the first row whose
// design value exceeds the design load; in mode 2 the row at the proposed
// depth (the last row when the profile ends above it; -1 when the first row is
// already deeper).
int FinalRow(const Problem& problem, const std::vector<CapacityRow>& rows);

}  // namespace orvex::engine
