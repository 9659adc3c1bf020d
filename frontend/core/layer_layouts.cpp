#include "layer_layouts.h"

namespace orvex::frontend {

namespace {

LayerSlot P(int column) { return {LayerSlot::Parameter, column}; }
const LayerSlot kPlaceholder{LayerSlot::Placeholder};
const LayerSlot kQS{LayerSlot::QS};
const LayerSlot kQB{LayerSlot::QB};
const LayerSlot kRS{LayerSlot::RS};
const LayerSlot kRB{LayerSlot::RB};

const LayerLayout kSand{{kPlaceholder, P(0), P(1), P(6), P(2), kQS, kQB, kRS, kRB}, FurtherLines::SandProcedure};
const LayerLayout kClay{{P(4), P(0), kPlaceholder, P(1), P(2), kQS, kQB, kRS, kRB}, FurtherLines::ClayAlpha};
const LayerLayout kRock{{P(0), P(1), P(2), P(3), P(4), kQS, P(5), P(6), kQB, kRS, kRB}, FurtherLines::None};
const LayerLayout kDecomposed{{P(0), P(1), P(2), P(3), P(4), kQS, kQB, kRS, kRB}, FurtherLines::None};
const LayerLayout kGravel{{P(0), P(1), P(2), kQS, kQB, kRS, kRB}, FurtherLines::None};

}  // namespace

const LayerLayout* LayoutOf(int code) {
  switch (code) {
    case 1: return &kSand;
    case 2:
    case 3: return &kClay;
    case 4:
    case 6:
    case 7: return &kRock;  // weak rock shares the strong-rock positions
    case 5: return &kDecomposed;
    case 8:
    case 9: return &kGravel;
    default: return nullptr;
  }
}

}  // namespace orvex::frontend
