// The climbs of one load-settlement pass: for each assumed tip movement, up
// the shaft from the tip a segment at a time, iterating on each segment's
// middle movement until it agrees with the load the segment carries. The
// climbs of a pass go up side by side; each does exactly the operations it
// would do alone.
#pragma once

#include <vector>

#include "settlement/load_settlement.h"

namespace orvex::engine {

// Climbs from each point's tip movement and tip load (set by the caller) and
// sets its top load and top movement, and its segments when asked. Every
// segment iteration is capped (kMaxSegmentIterations evaluations); the
// segments that reach the cap are listed in `unconverged`, climb by climb.
void ClimbShaft(const ShaftModel& shaft, const std::vector<SideCurve>& side, const std::vector<SegmentSetup>& setups,
                bool keepSegments, std::vector<LoadSettlementPoint>& points,
                std::vector<UnconvergedSegment>& unconverged);

}  // namespace orvex::engine
