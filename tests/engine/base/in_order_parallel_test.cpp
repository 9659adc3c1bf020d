#include "base/in_order_parallel.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvex::engine {
namespace {

// Work that stars `count` fields, as a result too wide for its column does.
int Star(int count, int value) {
  for (int i = 0; i < count; ++i) fmt::I(123456, 2);
  return value;
}

// Shared among threads, or made on the calling thread alone when too small to
// share: the outcomes are the same.
TEST(InOrderParallel, EachItemKeepsItsValueStarredFieldsAndExceptionForTheJoin) {
  for (const bool share : {true, false}) {
    fmt::ResetStarredFields();
    auto outcomes = RunInOrderParallel<int>(
        50,
        [](size_t i) {
          if (i == 7) throw std::runtime_error("item 7");
          return Star(static_cast<int>(i % 3), static_cast<int>(i) * 10);
        },
        share);
    EXPECT_EQ(fmt::StarredFields(), 0) << share;  // nothing counts before its join
    long long expected = 0;
    for (size_t i = 0; i < outcomes.size(); ++i) {
      if (i == 7) {
        EXPECT_THROW(Joined(outcomes[i]), std::runtime_error);
        continue;
      }
      EXPECT_EQ(Joined(outcomes[i]), static_cast<int>(i) * 10);
      expected += static_cast<long long>(i % 3);
      EXPECT_EQ(fmt::StarredFields(), expected) << i << " " << share;
    }
  }
}

TEST(InOrderParallel, WorkStartedLaterCountsOnlyWhereItIsJoined) {
  fmt::ResetStarredFields();
  {
    InOrderLater<int> dropped([] { return Star(4, 1); });
  }
  EXPECT_EQ(fmt::StarredFields(), 0);

  InOrderLater<int> later([] { return Star(2, 42); });
  Star(1, 0);
  EXPECT_EQ(later.Join(), 42);
  EXPECT_EQ(fmt::StarredFields(), 3);

  InOrderLater<int> failing([]() -> int { throw std::runtime_error("refused"); });
  EXPECT_THROW(failing.Join(), std::runtime_error);
  fmt::ResetStarredFields();
}

}  // namespace
}  // namespace orvex::engine
