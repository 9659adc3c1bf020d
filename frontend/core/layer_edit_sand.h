// The side-friction procedure of a sand layer and the values it uses. A
// procedure keeps only its own parameter: what the others would use is
// cleared to 0 when the layer is stored, so the data file never carries a
// stale value that the chosen procedure does not read.
#pragma once

#include "grid_table.h"

namespace orvex::frontend {

enum class TSandMethod : int { Ko = 1, Beta = 2, ChenKulhawy = 3 };

// The procedure of a sand parameter table (its top row); Ko for a code
// outside 1..3.
TSandMethod SandMethodOf(const TGridTable& sand);

// Writes `method` into both rows of `sand` and clears the values it does not
// use: Ko clears beta and the exponent m; Beta clears Ko, the interface angle
// and m; Chen and Kulhawy clears beta and Ko.
void ApplySandMethod(TGridTable& sand, TSandMethod method);

// Whether `method` uses the value of parameter-table column `col`, for the
// columns that belong to one procedure (Ko, beta, m); true for the others.
bool SandMethodUsesColumn(TSandMethod method, int col);

}  // namespace orvex::frontend
