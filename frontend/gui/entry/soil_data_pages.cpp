/*
 * Holds the table that describes every tab of the layer data dialog, plus two lookups from a
 * criterion code to a page. The table is a function-local static, built on the first call and
 * shared by every later call. Each field entry lists, in order, its caption, unit tokens,
 * parameter-table column and range item name, then the optional hidden and conditionList flags.
 * For example, the sand interface angle sets hidden, and the weak rock condition index sets
 * conditionList. Sand notes carry a bitmask of the procedures they belong to; all other notes keep
 * the default 7.
 */
#include "entry/soil_data_pages.h"

namespace orvex::gui {

namespace {

// These are bits, not procedure ids: procedure m is 1 << (m-1), so the third procedure is 4. Bits
// combine with |, as kKo | kBeta does.
constexpr int kKo = 1, kBeta = 2, kChenKulhawy = 4;

}  // namespace

const std::vector<TSoilPage>& SoilPages() {
  // The order of pages is the tab order and the index SoilPageOf returns. Since C++11,
  // initialising a local static is done once, even with several threads.
  static const std::vector<TSoilPage> pages{
      {"Sand",
       {{1, "Sand (FHWA Spec.)"}},
       {{"1. Total Unit Weight", "F/L2^3", 0, "total unit weight"},
        {"2. Coefficient of Lateral Earth Pressure, Ko", "", 3, "procedure parameter at the top"},
        {"3. Beta Value (*)", "", 4, "procedure parameter at the top"},
        {"4. Preconsolidation Stress Exponent (**) (m)", "", 7, "procedure parameter at the top"},
        {"5. Blow Counts from SPT", "", 2, "SPT blow count N"},
        {"6. Friction Angle (***)", "Deg", 1, "friction angle"},
        {"7. Interface Angle (****)", "Deg", 6, "interface friction angle", true}},
       {{"(*)  Program will estimate the value internally if it is left as zero ", kBeta},
        {"(**)  Recommended values for m: 0.6 for clean quartzitic sands and 0.8 for silty sands to sandy silts.",
         kChenKulhawy},
        {"(***)  Program will ignore friction angle value if blow counts value is defined", kKo | kBeta},
        {"(****)  Program will assume interface angle equal to the friction angle."}},
       true},
      {"Clay",
       {{2, "Clay (FHWA Spec.)"}, {3, "Shale (Reese and Aurora)"}},
       {{"1. Total Unit Weight", "F/L2^3", 0, "total unit weight"},
        {"2. Cohesion", "F/L2^2", 1, "cohesion"},
        {"3. Blow Counts from SPT (*)", "", 2, "SPT blow count N"},
        {"4. Alpha Factor (**)", "", 3, "adhesion factor alpha at the top"},
        {"5. Bearing Capacity Coefficient, Nc (**)", "", 4, "bearing capacity coefficient Nc"}},
       {{"(*)  Program will ignore blow count value if cohesion is defined "},
        {"(**)  Program will generate internally the value if it is left as zero "}}},
      {"Rock",
       {{4, "Strong Rock (FHWA Spec. - use either side friction or end bearing)"},
        {7, "Strong Rock (FHWA Spec. - side friction + end bearing)"}},
       {{"1. Rock Compressive Strength", "F/L2^2", 0, "uniaxial compressive strength of rock"},
        {"2. Concrete Compressive Strength", "F/L2^2", 1, "uniaxial compressive strength of concrete"},
        {"3. Discontinuity Spacing", "L2", 2, "spacing of discontinuities"},
        {"4. Discontinuity Thickness", "L2", 3, "thickness of discontinuities"},
        {"5. Socket Diameter", "L2", 4, "socket diameter"},
        {"6. Elastic Modulus", "F/L^2", 5, "elastic modulus of intact rock"},
        {"7. RQD, %", "", 6, "RQD"}},
       {}},
      {"Decomp. Rock",
       {{5, "Decomposed Rock/Gravel (FHWA Spec.)"}},
       {{"1. Total Unit Weight", "F/L2^3", 0, "total unit weight"},
        {"2. Blow Counts from SPT", "", 1, "SPT blow count N"},
        {"3. Poisson Ratio", "", 2, "Poisson's ratio"},
        {"5. Socket Diameter", "L2", 4, "socket diameter"},
        {"6. Young Modulus (optional)", "F/L^2", 3, "Young's modulus"}},
       {}},
      {"Weak Rock",
       {{6, "Weak Rock (FHWA Spec.)"}},
       {{"1. Interface Condition Index (*)", "", 1, "", false, true},
        {"2. Rock Compressive Strength", "F/L2^2", 0, "uniaxial compressive strength of rock"},
        {"3. Concrete Slump", "L", 2, "concrete slump"},
        {"4. Interface Friction Angle", "Deg", 3, "interface friction angle"},
        {"5. Socket Diameter", "L2", 4, "socket diameter"},
        {"6. Elastic Modulus of Rock Core", "F/L^2", 5, "elastic modulus of rock core"},
        {"7. RQD, %", "", 6, "RQD"}},
       {{"(*) Interface Condition Index"},
        {"1 - Rough Surface w/closed joints"},
        {"2- Smooth Surface w/closed joints"},
        {"3 - Rough Surface w/open joints"},
        {"4- Smooth Surface w/open joints"}}},
      {"Gravel",
       {{8, "Gravelly Sand (Rollins et al)"}, {9, "Gravel (Rollins et al)"}},
       {{"1. Total Unit Weight", "F/L2^3", 0, "total unit weight"}, {"2. Blow Counts from SPT", "", 1, "SPT blow count N"}, {"3. Beta Value", "", 2, "beta"}},
       {}},
  };
  return pages;
}

// Searches the pages in order, and the first page that lists the code wins. Each code 1 to 9
// appears once in the table, so, for example, code 3 gives page 1 and code 7 gives page 2. Any
// other code gives -1.
int SoilPageOf(int code) {
  const auto& pages = SoilPages();
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const auto& [titleCode, title] : pages[p].titles)
      if (titleCode == code) return static_cast<int>(p);
  return -1;
}

// A code the page does not list falls back to the page's first title. "" is returned only when the
// page has no titles.
const char* SoilPageTitle(const TSoilPage& page, int code) {
  for (const auto& [titleCode, title] : page.titles)
    if (titleCode == code) return title;
  return page.titles.empty() ? "" : page.titles.front().second;
}

}  // namespace orvex::gui
