#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "baseball/foundation/common/GlobeData.h"
#include "tests/baseball/foundation/fixtures/AuthoredTables.h"

namespace baseball::testing {
namespace {

// The money a pack's pick is worth: its price, gems at the tables' own exchange rate (the
// dearest rate of the free-agent prices, so no pick is undervalued).
double MoneyPerGem() {
  double rate = 0;
  for (size_t i = 0; i < GlobeData::FreePlayerGemPrice.size(); ++i) {
    rate = std::max(rate, double(GlobeData::FreePlayerMoneyPrice[i]) / GlobeData::FreePlayerGemPrice[i]);
  }
  return rate;
}

double Worth(const DraftData& pack) {
  return pack.priceType == 1 ? pack.price * MoneyPerGem() : pack.price;
}

// The stars a pick brings on average, by the most generous of the pack's four weight lists
// (entry 0 is ten stars).
double ExpectedStars(const DraftData& pack) {
  double best = 0;
  for (const auto& weights : {pack.firstProbability, pack.threeDaysProbability,
                              pack.dayFirstProbability, pack.normalProbability}) {
    if (!weights) continue;
    double sum = 0;
    double stars = 0;
    for (size_t i = 0; i < weights->size(); ++i) {
      sum += (*weights)[i];
      stars += (*weights)[i] * (10.0 - static_cast<double>(i));
    }
    if (sum > 0) best = std::max(best, stars / sum);
  }
  return best;
}

// Money buys players only through the money packs (free agents are a daily offer of a few
// players stronger than the team, not a repeatable purchase). A trade hands in every inactive
// player for one free pick of the pack its star sum reaches; that pick's player may be traded
// on again, so each pick needs only the threshold less his stars in new players. No such loop
// may pay more than it costs: stars bought at the cheapest money rate, times the stars a pick
// needs, at least the pick's worth.
TEST(TradeBalance, NoMoneyToPlayerLoopPaysMoreThanItCosts) {
  const std::vector<DraftData>& packs = AuthoredTables().DraftDataList.Drafts;
  ASSERT_EQ(packs.size(), GlobeData::InactivePlayerStarNum.size());
  double cheapestStar = std::numeric_limits<double>::infinity();
  for (const DraftData& pack : packs) {
    if (pack.priceType != 1) cheapestStar = std::min(cheapestStar, pack.price / ExpectedStars(pack));
  }
  ASSERT_LT(cheapestStar, std::numeric_limits<double>::infinity());
  for (size_t index = 0; index < packs.size(); ++index) {
    const DraftData& pick = packs[index];
    // The smallest star sum that trades for this pack; the last pack's bracket starts where the
    // trade is offered at all.
    const int threshold = GlobeData::InactivePlayerStarNum[index];
    const double cost = cheapestStar * (threshold - ExpectedStars(pick));
    EXPECT_GE(cost, Worth(pick)) << pick.name << ": " << threshold << " stars less "
                                 << ExpectedStars(pick) << " returned, at " << cheapestStar
                                 << " money a star, cost " << cost << " for a pick worth "
                                 << Worth(pick);
  }
}

}  // namespace
}  // namespace baseball::testing
