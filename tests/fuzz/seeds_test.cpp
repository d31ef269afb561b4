#include <gtest/gtest.h>

#include "tests/fuzz/targets/target.h"

namespace fuzz {
namespace {

class FuzzTarget : public testing::TestWithParam<std::size_t> {};

// A seed that is refused would leave the fuzzer nothing to do behind the first check.
TEST_P(FuzzTarget, TakesItsSeedsAndSurvivesThemCut) {
  const auto target = Targets()[GetParam()].make();
  const std::vector<std::string> seeds = target->Seeds();
  ASSERT_FALSE(seeds.empty());
  for (const std::string& seed : seeds) {
    EXPECT_TRUE(target->Run(seed)) << testing::PrintToString(seed.substr(0, 60));
    target->Run(seed.substr(0, seed.size() / 2));
  }
}

INSTANTIATE_TEST_SUITE_P(Every, FuzzTarget, testing::Range<std::size_t>(0, Targets().size()),
                         [](const auto& test) { return std::string(Targets()[test.param].name); });

}  // namespace
}  // namespace fuzz
