#include "capacity/criteria.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex::engine {
namespace {

// Every criterion code of the data file has its row, with a report word and
// the side and base methods the capacity sweep calls; no other code has one.
TEST(CriteriaTable, EveryCodeOneToNineIsRegisteredWithItsMethods) {
  for (int code = 1; code <= 9; ++code) {
    const CriterionInfo* info = FindCriterion(code);
    ASSERT_NE(info, nullptr) << code;
    EXPECT_EQ(static_cast<int>(info->criterion), code);
    EXPECT_FALSE(std::string(info->reportWord).empty()) << code;
    EXPECT_FALSE(info->parameterLine.empty()) << code;
    EXPECT_NE(info->side, nullptr) << code;
    EXPECT_NE(info->base, nullptr) << code;
  }
  EXPECT_EQ(Criteria().size(), 9u);
  EXPECT_EQ(FindCriterion(0), nullptr);
  EXPECT_EQ(FindCriterion(10), nullptr);
}

}  // namespace
}  // namespace orvex::engine
