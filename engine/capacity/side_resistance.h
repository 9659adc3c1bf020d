// Unit side resistance: the shape all criteria share and the summation down
// the shaft. The per-criterion methods live in side_sand, side_clay,
// side_rock and side_gravel; each returns the unit side resistance fs of the
// foot that ends at the site's depth, already modified for uplift; this file
// limits it and adds it over the perimeter.
//
// Units: fs in tons/ft² (tsf), stresses in psf, perimeters in ft, QS in tons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "capacity/depth_site.h"

namespace orvex::engine {

// Conditions a method meets at a depth that the report or the run-time
// message file must mention. The writer turns them into the system's texts.
enum class SiteNote : uint32_t {
  None = 0,
  SandWithoutBlowCountOrAngle = 1u << 0,  // run-time file
  ClayStrengthFromBlowCount = 1u << 1,    // report
  LowUnitWeight = 1u << 2,                // run-time file
  RockCarriesSideOnly = 1u << 3,          // report: criterion 4 below 1000 psi
  MethodNotAvailable = 1u << 4,           // run-time file: criteria 5 and 6 until their methods exist
  RockWithoutSpacing = 1u << 5,           // run-time file: strong-rock base needs a spacing
};

inline SiteNote operator|(SiteNote a, SiteNote b) {
  return static_cast<SiteNote>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline bool Has(SiteNote set, SiteNote note) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(note)) != 0;
}

struct UnitSide {
  float fs = 0.0f;              // tsf, after the uplift modification, before the layer limit
  bool contributes = true;      // false when the side coefficient is 0 or less
  float socketDiameter = 0.0f;  // ft; the perimeter is π·ds when given, else the shaft's
  float frictionAngle = 0.0f;   // degrees, the angle the method used (sand), for the base
  SiteNote notes = SiteNote::None;
  std::vector<std::string> messages;      // the method's own run-time messages
  std::vector<std::string> rockMessages;  // the rock methods' lines for "ROCKMSG.DAT"
};

// A criterion's unit side resistance at one depth.
using SideMethod = UnitSide (*)(const DepthSite&);

// Uplift reduces the side resistance basis by the uplift reduction factor and,
// for a belled shaft, raises it by the ratio of base to stem diameter.
float UpliftBasis(float basis, const Problem& problem);

// Effective stress at the middle of the foot step (tsf) that the beta methods
// multiply: σ'v(d) less half a foot of (submerged) unit weight, reduced for
// uplift by the uplift reduction factor only.
float MidStepStress(const DepthSite& site);

// Running totals of side resistance down the shaft.
struct SideTotals {
  float qs = 0.0f;          // tons
  float factoredQs = 0.0f;  // tons
};

// Adds the foot that ends at the site's depth: fs limited by the layer's
// limit of unit side resistance, times the perimeter and one foot. Returns the
// limited fs (tsf) that the row reports.
float AddSideResistance(const DepthSite& site, const UnitSide& side, SideTotals& totals);

}  // namespace orvex::engine
