// Labels of one axis in one notation, with the places its step needs.
#include "tick_labels.h"

#include <gtest/gtest.h>

#include "graph_scale.h"

namespace orvex::render {
namespace {

using Labels = std::vector<std::string>;

TEST(TickLabels, OneAxisSharesOneNotation) {
  struct Case {
    std::vector<long double> values;
    Labels labels;
  } cases[] = {
      {{8000, 9000, 10000, 11000}, {"8000", "9000", "10000", "11000"}},  // not "1E4" beside "9000"
      {{0, 0.5, 1, 1.5}, {"0.0", "0.5", "1.0", "1.5"}},
      {{-0.2, 0, 0.2}, {"-0.2", "0.0", "0.2"}},
      {{1000.1, 1000.2, 1000.3}, {"1000.1", "1000.2", "1000.3"}},  // no four-digit "1000" thrice
      {{0.30000000000000004L, 0.4, 0.5}, {"0.3", "0.4", "0.5"}},   // noise of the tick arithmetic
      {{5e5, 1e6, 1.5e6}, {"5E5", "1E6", "1.5E6"}},               // a million and more: powers of ten
      {{0, 2e-6, 4e-6}, {"0", "2E-6", "4E-6"}},                    // finer than 0.00001
      {{650}, {"650"}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TickLabels(c.values), c.labels) << c.labels.size();
}

// The ticks of real axes: every label differs from its neighbours.
TEST(TickLabels, TicksOfAnAxisGetDistinctLabels) {
  const TAxisRange ranges[] = {{0, 12000}, {99.5, 101}, {120, 60}, {0, 0.003}, {-2e7, 3e7}};
  for (const TAxisRange& range : ranges) {
    std::vector<long double> values;
    for (const TTick& tick : Ticks(range, 800, 12))
      if (tick.major) values.push_back(tick.value);
    const Labels labels = TickLabels(values);
    for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_NE(labels[i], labels[i - 1]) << labels[i];
  }
}

}  // namespace
}  // namespace orvex::render
