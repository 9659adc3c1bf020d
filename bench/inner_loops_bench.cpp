// The engine's two inner loops on their own, for whoever works on them: the
// load-settlement climbs of one pass (a 100 ft shaft of 100 segments in 29
// layers of alternating sand and clay, fifteen tip movements) and the report
// fields of the detailed t-z listing (E9.2 of single-precision values).
//
//   build/bin/orvex_bench_inner_loops
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/fixed_format.h"
#include "settlement/load_settlement.h"

namespace orvex::engine {
namespace {

constexpr int kSand = 1;
constexpr int kClay = 2;

void LoadSettlementPass(benchmark::State& state) {
  constexpr float kDiameterIn = 36.0f;
  std::vector<SideCurve> side;
  for (int layer = 0; layer < 29; ++layer) {
    for (int k = 0; k < 5; ++k) {
      const float depthIn = (static_cast<float>(layer) * 40.0f + static_cast<float>(k) * 10.0f) * 12.0f;
      side.push_back(ScaleSideCurve(layer % 2 != 0 ? kClay : kSand, CurveBound::Trend, depthIn, kDiameterIn,
                                    5.0f + 0.3f * static_cast<float>(layer)));
    }
  }
  const BaseCurve base = ScaleBaseCurve(kSand, CurveBound::Trend, kDiameterIn, 400000.0f);
  ShaftModel shaft;
  shaft.length = 1200.0f;
  shaft.stemDiameter = kDiameterIn;
  shaft.modulus = 4.0e6f;
  shaft.segments = 100;
  shaft.upperExclusion = 60.0f;
  shaft.bellAndBottomExclusion = 36.0f;
  shaft.sideExclusionBelow = 36.0f;
  const auto movements = TipMovements(kDiameterIn);
  const std::vector<float> tips(movements.begin(), movements.end());
  for (auto _ : state) {
    LoadSettlementRun run = ComputeLoadSettlement(shaft, side, base, tips, false);
    benchmark::DoNotOptimize(run.points.back().topLoad);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tips.size()) * shaft.segments);
  state.SetLabel("items: segment climbs");
}
BENCHMARK(LoadSettlementPass)->Unit(benchmark::kMicrosecond);

void ListingFields(benchmark::State& state) {
  std::mt19937 random(2017);
  std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
  std::uniform_int_distribution<int> exponent(-6, 6);
  std::vector<float> values(8192);
  for (float& v : values) v = mantissa(random) * std::pow(10.0f, static_cast<float>(exponent(random)));
  std::string line(16, ' ');
  for (auto _ : state) {
    for (const float v : values) {
      fmt::WriteE(line.data(), v, 9, 2);
      benchmark::DoNotOptimize(line.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
  state.SetLabel("items: fields");
}
BENCHMARK(ListingFields)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvex::engine

BENCHMARK_MAIN();
