#include "settlement/load_transfer_curves.h"

#include <algorithm>
#include <cmath>

#include "base/fixed_format.h"
#include "base/run_context.h"

namespace orvex::engine {
namespace {

constexpr float kInchesPerFoot = 12.0f;
constexpr float kPsiPerTsf = 2000.0f / 144.0f;
constexpr float kPoundsPerTon = 2000.0f;
// Depths closer than this count as one point of a table (their mean is used).
constexpr float kCoincidentDepth = 1.0e-3f;
// A curve depth may lie this far below the strength curve before it is refused.
constexpr float kStrengthReach = 0.1f;

using Ratios = std::array<float, kCurvePoints>;

// A normalised shape: movement ratios and the resistance ratios of the trend,
// upper-bound and lower-bound lines.
struct Shape {
  Ratios movement;
  std::array<Ratios, 3> resistance;
};

// Side shapes: z/D and t/tmax.
constexpr Shape kSandSide{
    {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .1f},
    {{{0, .335f, .58f, .72f, .86f, .91f, .95f, .965f, .96f, .95f},
      {0, .45f, .76f, .90f, .98f, 1, 1, 1, 1, 1},
      {0, .22f, .40f, .54f, .74f, .82f, .90f, .93f, .92f, .90f}}}};
constexpr Shape kStrongRockSide{
    {0, .001f, .002f, .003f, .005f, .008f, .012f, .016f, .022f, .1f},
    {{{0, .15f, .25f, .34f, .52f, .67f, .81f, .88f, .97f, .999f},
      {0, .32f, .43f, .52f, .67f, .80f, .90f, .95f, 1, 1},
      {0, .06f, .15f, .22f, .33f, .49f, .65f, .75f, .88f, 1}}}};
constexpr Shape kGravellySandSide{
    {0, .001f, .002f, .003f, .005f, .008f, .012f, .016f, .022f, .1f},
    {{{0, .23f, .36f, .44f, .58f, .70f, .82f, .90f, .999f, .999f},
      {0, .30f, .45f, .55f, .74f, .86f, .92f, .97f, 1, 1},
      {0, .15f, .29f, .36f, .46f, .57f, .70f, .82f, .96f, .99f}}}};
// Clay softens after its peak; the upper bound exceeds tmax by up to 2 %.
constexpr Shape kClaySide{
    {0, .001f, .002f, .003f, .005f, .006f, .008f, .012f, .016f, .02f},
    {{{0, .51f, .72f, .90f, .925f, .945f, .955f, .925f, .90f, .835f},
      {0, .74f, .92f, .97f, 1.01f, 1.02f, 1.02f, 1.0f, .96f, .92f},
      {0, .29f, .52f, .70f, .84f, .87f, .89f, .85f, .80f, .75f}}}};

// Base shapes: w/B and q/qmax. The sand curve passes its nominal resistance
// at about 5 % of the diameter and keeps rising.
constexpr Shape kSandBase{
    {0, .005f, .01f, .015f, .025f, .03f, .04f, .05f, .07f, .1f},
    {{{0, .175f, .345f, .485f, .64f, .73f, .88f, 1.015f, 1.195f, 1.46f},
      {0, .25f, .48f, .67f, .76f, .84f, .96f, 1.08f, 1.28f, 1.61f},
      {0, .10f, .21f, .30f, .52f, .62f, .80f, .95f, 1.11f, 1.32f}}}};
constexpr Shape kClayBase{
    {0, .005f, .01f, .015f, .025f, .03f, .04f, .05f, .07f, .1f},
    {{{0, .395f, .56f, .70f, .865f, .90f, .95f, .97f, .98f, .991f},
      {0, .59f, .75f, .86f, .96f, .98f, .995f, .995f, .994f, .992f},
      {0, .20f, .37f, .54f, .77f, .82f, .90f, .94f, .97f, .99f}}}};

const Shape& SideShape(int criterion) {
  switch (static_cast<Criterion>(criterion)) {
    case Criterion::Sand: return kSandSide;
    case Criterion::StrongRockSideAndBase: return kStrongRockSide;
    case Criterion::GravellySand: return kGravellySandSide;
    default: return kClaySide;
  }
}

CurvePoints Scale(const Shape& shape, CurveBound bound, float movementScale, float resistanceScale) {
  const Ratios& resistance = shape.resistance[static_cast<size_t>(static_cast<int>(bound) - 1)];
  CurvePoints points{};
  for (size_t i = 0; i < points.size(); ++i) {
    points[i].movement = shape.movement[i] * movementScale;
    points[i].resistance = resistance[i] * resistanceScale;
  }
  return points;
}

// The capacity rows as a table of (depth in, fs psi), each row at the depth of
// the soil whose side resistance it holds.
std::vector<DepthValue> RowTable(const std::vector<CapacityRow>& rows, int rowOffsetFeet) {
  std::vector<DepthValue> table;
  table.reserve(rows.size());
  for (const auto& row : rows) {
    table.push_back({static_cast<float>(row.length - rowOffsetFeet) * kInchesPerFoot, row.unitSide * kPsiPerTsf});
  }
  return table;
}

std::vector<DepthValue> ShiftedUp(std::vector<DepthValue> table, int feet) {
  for (auto& point : table) point.depth -= static_cast<float>(feet) * kInchesPerFoot;
  return table;
}

CurveFailure BeyondStrength(int32_t status, float depthIn, const char* tail, bool alsoRuntime) {
  CurveFailure failure;
  failure.status = status;
  failure.depth = depthIn;
  failure.alsoRuntime = alsoRuntime;
  failure.lines = {"                             **** WARNING ****",
                   "     THE VALUE OF X =" + fmt::E(depthIn, 9, 2) + tail};
  return failure;
}

float Lerp(float x0, float y0, float x1, float y1, float x) { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); }

}  // namespace

// The layer that holds the tip ends at the tip: its five side curves lie
// between its top and the tip, where the shaft has side to mobilise, and no
// curve lies in the soil below the tip.
std::vector<CurveLayer> LayersAlongShaft(const std::vector<Layer>& layers, float lengthFt) {
  std::vector<CurveLayer> along;
  along.reserve(layers.size());
  for (const auto& layer : layers) {
    if (layer.top >= lengthFt && !along.empty()) break;
    along.push_back({static_cast<int>(layer.criterion), layer.top, std::min(layer.bottom, lengthFt)});
    if (layer.bottom >= lengthFt) break;
  }
  if (!along.empty()) along.back().bottom = lengthFt;
  return along;
}

std::vector<float> SideCurveDepths(const std::vector<CurveLayer>& layers) {
  std::vector<float> depths;
  depths.reserve(layers.size() * 5);
  for (size_t i = 0; i < layers.size(); ++i) {
    const float top = layers[i].top * kInchesPerFoot;
    float bottom = layers[i].bottom * kInchesPerFoot;
    if (bottom - top < 1.0e-12f) bottom = top + 0.1f;
    const float middle = (top + bottom) / 2.0f;
    // Below the first layer the shallowest curve sits just over a foot inside
    // the layer, clear of the layer above.
    const float first = i == 0 ? top : top + 12.01f;
    depths.push_back(first);
    depths.push_back((top + middle) / 2.0f);
    depths.push_back(middle);
    depths.push_back((middle + bottom - 0.01f) / 2.0f);
    depths.push_back(bottom - 0.01f);
  }
  return depths;
}

std::vector<DepthValue> LayerStrengthCurve(const std::vector<CapacityRow>& rows) {
  std::vector<DepthValue> curve;
  // Two points a layer at most.
  size_t layers = rows.empty() ? 0 : 1;
  for (size_t i = 1; i < rows.size(); ++i) layers += rows[i - 1].layer != rows[i].layer ? 1 : 0;
  curve.reserve(2 * layers);
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool firstOfLayer = i == 0 || rows[i - 1].layer != rows[i].layer;
    const bool lastOfLayer = i + 1 == rows.size() || rows[i + 1].layer != rows[i].layer;
    if (firstOfLayer || lastOfLayer) {
      curve.push_back({static_cast<float>(rows[i].length) * kInchesPerFoot, rows[i].unitSide * kPsiPerTsf});
    }
  }
  return curve;
}

namespace {

float InterpolateAt(const std::vector<DepthValue>& table, float depth, const DepthLookup* lookup) {
  if (table.empty()) return 0.0f;
  // One point, or a depth outside the table: the nearer end value.
  if (table.size() == 1 || depth <= table.front().depth) return table.front().value;
  if (depth >= table.back().depth) return table.back().value;
  const size_t last = table.size() - 1;
  size_t i = 1;
  if (lookup != nullptr) {
    i = lookup->FirstNotBelow(depth, last);
  } else {
    while (i < last && table[i].depth < depth) ++i;
  }
  const DepthValue& a = table[i - 1];
  const DepthValue& b = table[i];
  if (b.depth - a.depth < kCoincidentDepth) return (a.value + b.value) / 2.0f;
  return Lerp(a.depth, a.value, b.depth, b.value, depth);
}

}  // namespace

float InterpolateDepthTable(const std::vector<DepthValue>& table, float depth) {
  return InterpolateAt(table, depth, nullptr);
}

float InterpolateDepthTable(const std::vector<DepthValue>& table, float depth, const DepthLookup& lookup) {
  return InterpolateAt(table, depth, &lookup);
}

bool UsesSandBaseShape(int criterion) {
  const auto c = static_cast<Criterion>(criterion);
  return c == Criterion::Sand || c == Criterion::GravellySand || c == Criterion::Gravel;
}

SideCurve ScaleSideCurve(int criterion, CurveBound bound, float depthIn, float diameterIn, float tmaxPsi) {
  return {depthIn, criterion, Scale(SideShape(criterion), bound, diameterIn, tmaxPsi)};
}

BaseCurve ScaleBaseCurve(int tipCriterion, CurveBound bound, float movementScaleIn, float qmaxLb) {
  const Shape& shape = UsesSandBaseShape(tipCriterion) ? kSandBase : kClayBase;
  return {Scale(shape, bound, movementScaleIn, qmaxLb)};
}

float SideResistanceAt(const CurvePoints& points, float movement) {
  if (movement <= points.front().movement) return points.front().resistance;
  size_t i = 1;
  while (i < points.size() && !(movement <= points[i].movement)) ++i;
  return ResistanceInBracket(points, i, movement);
}

bool MovementsAscend(const CurvePoints& points) {
  for (size_t i = 1; i < points.size(); ++i) {
    if (!(points[i].movement >= points[i - 1].movement)) return false;
  }
  return true;
}

bool SameMovements(const CurvePoints& a, const CurvePoints& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (!(a[i].movement == b[i].movement)) return false;
  }
  return true;
}

float BaseLoadAt(const CurvePoints& points, float movement) {
  const CurvePoint& a = points[points.size() - 2];
  const CurvePoint& b = points.back();
  if (movement > b.movement && b.movement > a.movement) {
    return Lerp(a.movement, a.resistance, b.movement, b.resistance, movement);
  }
  return SideResistanceAt(points, movement);
}

LoadTransferCurves BuildLoadTransferCurves(const CurveInputs& in, CurveBound bound) {
  LoadTransferCurves curves;
  const std::vector<float> depths = SideCurveDepths(in.layers);
  const std::vector<DepthValue> strength = LayerStrengthCurve(in.rows);

  // No curve may draw on resistance that the capacity analysis never reached.
  for (float depth : depths) {
    if (strength.empty() || depth > strength.back().depth + kStrengthReach) {
      curves.failure = BeyondStrength(status::kSideCurveBeyondStrength, depth,
                                      " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1", false);
      return curves;
    }
  }

  // The rows reach the tip; the soil they describe ends the bottom exclusion
  // zone and the bell higher up, and a curve below it takes the deepest value
  // (the load-settlement computation lets no spring act there).
  const std::vector<DepthValue> rows = RowTable(in.rows, in.rowOffsetFeet);
  const std::vector<DepthValue> soilStrength = ShiftedUp(strength, in.rowOffsetFeet);
  const float diameter = in.stemDiameter * kInchesPerFoot;
  const DepthLookup rowLookup(rows, 1);
  curves.side.reserve(depths.size());
  for (size_t i = 0; i < depths.size(); ++i) {
    const bool last = i + 1 == depths.size();
    const float tmax = last ? InterpolateDepthTable(soilStrength, depths[i]) : InterpolateDepthTable(rows, depths[i], rowLookup);
    curves.side.push_back(ScaleSideCurve(in.layers[i / 5].criterion, bound, depths[i], diameter, tmax));
  }

  const float tip = in.tipDepth * kInchesPerFoot;
  if (!UsesSandBaseShape(in.tipCriterion) && tip > strength.back().depth) {
    curves.failure = BeyondStrength(status::kTipBeyondStrength, tip,
                                    " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE", true);
    return curves;
  }
  const float movementScale = std::max(in.stemDiameter, in.baseDiameter) * kInchesPerFoot;
  curves.base = ScaleBaseCurve(in.tipCriterion, bound, movementScale, in.baseResistance * kPoundsPerTon);
  return curves;
}

std::vector<SideCurve> BuildAdditionalCurves(const CurveInputs& in, const std::vector<CurveLayer>& profile,
                                             const std::vector<float>& depthsFt, CurveBound bound) {
  std::vector<SideCurve> curves;
  if (profile.empty()) return curves;
  const std::vector<DepthValue> rows = RowTable(in.rows, in.rowOffsetFeet);
  const float diameter = in.stemDiameter * kInchesPerFoot;
  const DepthLookup rowLookup(rows, 1);
  for (float depthFt : depthsFt) {
    auto layer = std::find_if(profile.begin(), profile.end(),
                              [depthFt](const CurveLayer& l) { return l.bottom >= depthFt; });
    const int criterion = layer == profile.end() ? profile.back().criterion : layer->criterion;
    const float depth = depthFt * kInchesPerFoot;
    curves.push_back(ScaleSideCurve(criterion, bound, depth, diameter, InterpolateDepthTable(rows, depth, rowLookup)));
  }
  return curves;
}

}  // namespace orvex::engine
