/*
 * Checks the small core helpers directly, without a stage or loaded tables: shuffling and
 * choosing, weighted picks, summed rankings and the conversion of floats to integers.
 */
#include <gmock/gmock.h>

#include "core/util/General.h"
#include "core/util/RankList.h"
#include "core/util/Saturate.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;

TEST(ExMethod, EveryOrderAndEveryChoiceIsEquallyLikely) {
    Random::InitState(1);
    std::map<std::vector<int>, int> orders;
    std::map<int, int> choices;
    for (int i = 0; i < 12000; ++i) {
        ++orders[ExMethod::Shuffle(std::array{1, 2, 3})];
        ++choices[ExMethod::RandomChoise(std::array{1, 2, 3})];
    }
    ASSERT_EQ(orders.size(), 6u);
    // 12000 shuffles over 6 orders make 2000 apiece, with a standard deviation near 41, so 140
    // leaves more than three deviations of room.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 2000, 140);
    for (const int choice : {1, 2, 3}) EXPECT_NEAR(choices[choice], 4000, 200);
    EXPECT_THAT(ExMethod::Shuffle(std::vector<int>{}), testing::IsEmpty());
}

TEST(General, GetRateWalksTheWeights) {
    // The weights 0, 60, 30 and 10 sum to 100: rolls 0 to 59 pick index 1, 60 to 89 index 2, 90 to
    // 99 index 3, and 100 runs past the last weight and gives 0.
    for (const auto [roll, index] :
         {std::pair{0, 1}, {59, 1}, {60, 2}, {89, 2}, {90, 3}, {99, 3}, {100, 0}}) {
        const auto randomizer = [roll](int min, int max) { return min == 0 && max == 100 ? roll : -1; };
        EXPECT_EQ(General::GetRate(std::array{0, 60, 30, 10}, randomizer), index) << roll;
    }
}

TEST(RankList, SumsByKeyAndRanksBothWays) {
    RankList counts;
    for (const auto [key, value] : {KeyVal{1, 3}, {2, 4}, {3, 5}, {2, 5}}) counts.Add(key, value);
    EXPECT_THAT(counts.Ranking(false), ElementsAre(KeyVal{2, 9}, KeyVal{3, 5}, KeyVal{1, 3}));
    EXPECT_THAT(counts.Ranking(true), ElementsAre(KeyVal{1, 3}, KeyVal{3, 5}, KeyVal{2, 9}));
}

TEST(Saturate, TruncateIsDefinedForEveryFloat) {
    EXPECT_EQ(Truncate(-2.9f), -2);
    EXPECT_EQ(Truncate(1e30f), INT32_MAX);
    EXPECT_EQ(Truncate(-INFINITY), INT32_MIN);
    EXPECT_EQ(Truncate(NAN), 0);
}

}  // namespace

}  // namespace Ombrisel2
