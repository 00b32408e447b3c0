/*
 * Pins the exact texts, prices, times, curve values and parsed results that Utils returns, and
 * spot-checks the GlobeData tables. Most tests run a list of inputs and expected results through
 * one function and print the failing input. Two pieces of shared state matter: the clock source,
 * which the time test replaces and then resets, and the debug log, which the parsing test clears
 * before it looks for a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Utils.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

TEST(UtilsTexts, OrdinalsInningsRoundsAndEvents) {
  const std::vector<std::pair<int, std::string>> ordinals = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},  {11, "11th"},
      {12, "12th"}, {13, "13th"}, {21, "21th"}, {22, "22th"}, {0, "0th"}};
  for (const auto& [n, text] : ordinals) EXPECT_EQ(Utils::Ordinalize(n), text) << n;

  EXPECT_EQ(Utils::GetInning(3, EInningHalf::Bottom), "End of 3rd bottom");
  EXPECT_EQ(Utils::GetInning(1, EInningHalf::Top), "End of 1st top");
  EXPECT_EQ(Utils::GetInning(10, EInningHalf::Bottom), "End of 10th bottom");

  // Rounds outside 0 to 2, here 3, 7 and -1, take the finals text.
  const std::vector<std::pair<int, std::string>> rounds = {
      {0, "First Round"}, {1, "Second Round"}, {2, "Semi-Finals"},
      {3, "Finals"},      {7, "Finals"},       {-1, "Finals"}};
  for (const auto& [round, text] : rounds) EXPECT_EQ(Utils::GetCupRound(round), text) << round;

  EXPECT_EQ(Utils::GetGameNum(1), "the 1st event");
  EXPECT_EQ(Utils::GetGameNum(3), "the 3rd event");
  EXPECT_EQ(Utils::GetGameNum(30), "the 30th event");
}

TEST(UtilsTexts, SlotAndPositionAbbreviations) {
  // The list index is the enum value. Slots 9 to 11 share SUB, and 22 is the last slot with a
  // text, so 23 and -1 below test both sides of the range.
  const std::vector<std::string> slots = {"C",   "1B",  "2B",  "3B",  "SS",   "LF",  "CF",  "RF",
                                          "DH",  "SUB", "SUB", "SUB", "SP1",  "SP2", "SP3", "SP4",
                                          "SP5", "LONG", "RP1", "RP2", "SM",  "CL",  "INA"};
  for (int slot = 0; slot <= 22; ++slot) {
    EXPECT_EQ(Utils::Abbr(static_cast<ERosterPositionType>(slot)), slots[slot]) << slot;
  }
  EXPECT_EQ(Utils::Abbr(static_cast<ERosterPositionType>(23)), "");
  EXPECT_EQ(Utils::Abbr(static_cast<ERosterPositionType>(-1)), "");

  // Positions combine as flags; a combination such as first base with outfield has no text of its
  // own, and neither have None and All.
  const std::vector<std::pair<EPlayerPosition, std::string>> positions = {
      {EPlayerPosition::Catcher, "C"},       {EPlayerPosition::FirstBase, "1B"},
      {EPlayerPosition::SecondBase, "2B"},   {EPlayerPosition::ThirdBase, "3B"},
      {EPlayerPosition::Shortstop, "SS"},    {EPlayerPosition::LeftField, "LF"},
      {EPlayerPosition::CenterField, "CF"},  {EPlayerPosition::RightField, "RF"},
      {EPlayerPosition::Outfield, "OF"},     {EPlayerPosition::DesignatedHitter, "DH"},
      {EPlayerPosition::Starter, "SP"},      {EPlayerPosition::LongRelief, "LONG"},
      {EPlayerPosition::MiddleRelief, "MR"}, {EPlayerPosition::ShortRelief, "SR"},
      {EPlayerPosition::None, ""},           {EPlayerPosition::All, ""},
      {EPlayerPosition::FirstBase | EPlayerPosition::Outfield, ""}};
  for (const auto& [position, text] : positions) {
    EXPECT_EQ(Utils::Abbr(position), text) << static_cast<int>(position);
  }
}

TEST(UtilsTexts, FreeAgentPricesByRating) {
  EXPECT_EQ(Utils::GetFreePlayerGem(10), "2000");
  EXPECT_EQ(Utils::GetFreePlayerGem(2), "2");
  EXPECT_EQ(Utils::GetFreePlayerMoney(10), "400000");
  EXPECT_EQ(Utils::GetFreePlayerMoney(7), "40000");
  // Ratings past the table pay its nearest entry: a 1-star player is priced as a 2-star one.
  EXPECT_EQ(Utils::GetFreePlayerGem(1), "2");
  EXPECT_EQ(Utils::GetFreePlayerMoney(1), "400");
  EXPECT_EQ(Utils::GetFreePlayerMoney(11), "400000");
}

TEST(UtilsTexts, TimeTexts) {
  // Minutes are not carried into hours: 3600 seconds gives 60:00.
  const std::vector<std::pair<int, std::string>> fill = {
      {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {599, "09:59"}, {600, "10:00"}, {3600, "60:00"}};
  for (const auto& [seconds, text] : fill) EXPECT_EQ(Utils::getFillTime(seconds), text) << seconds;
  // Hours run past a day instead of wrapping: 90061 is 25 * 3600 + 60 + 1, so 25:01:01.
  const std::vector<std::pair<int, std::string>> spe = {
      {59, "00:00:59"}, {3725, "01:02:05"}, {35999, "09:59:59"}, {36000, "10:00:00"},
      {90061, "25:01:01"}};
  for (const auto& [seconds, text] : spe) EXPECT_EQ(Utils::getSpeTime(seconds), text) << seconds;
}

// The numeric patterns round half away from zero on the digits the number shows, which a
// printf of the binary value does not (2.675 is stored just below 2.675).
TEST(UtilsTexts, NumberPatternsRoundHalfAwayFromZero) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // A # before the point drops a zero whole part, so 0.3 shows as .300 but 1 as 1.000. A # after
  // it drops a trailing zero, so 1.5 under 0.## stays 1.5. A negative that rounds to zero loses
  // its sign: -0.0001 gives .000.
  const std::vector<Case> doubles = {
      {0.0625, "#.000", ".063"}, {0.3, "#.000", ".300"},    {0, "#.000", ".000"},
      {1, "#.000", "1.000"},     {0.5, "#.000", ".500"},    {0.9995, "#.000", "1.000"},
      {0.0005, "#.000", ".001"}, {0.0004, "#.000", ".000"}, {-0.0625, "#.000", "-.063"},
      {-0.0001, "#.000", ".000"}, {13.5, "0.00", "13.50"},  {99.99, "0.00", "99.99"},
      {0, "0.00", "0.00"},       {27, "0.0", "27.0"},       {2.675, "0.00", "2.68"},
      {2.5, "0", "3"},           {1234.5678, "0.##", "1234.57"}, {1.5, "0.##", "1.5"}};
  for (const Case& c : doubles) {
    EXPECT_EQ(Utils::FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
  }
  // A float reads to seven digits first: 0.1235f is 0.12349999... in binary but shows 0.1235.
  EXPECT_EQ(Utils::FormatNumber(0.1235f, "#.000"), ".124");
  // 1/16 is exactly 0.0625 as a float, so this is a true tie and goes up to .063.
  EXPECT_EQ(Utils::FormatNumber(1.0f / 16, "#.000"), ".063");
  EXPECT_EQ(Utils::FormatNumber(2.0f / 3, "#.000"), ".667");
}

TEST(UtilsTime, NextFreeTimeIsTheNextSixOClock) {
  struct Case {
    int64_t now;
    int64_t next;
  };
  // At exactly 6:00 the answer is already the next day's 6:00, so the result is later than now in
  // every row. The last row carries the date over the end of the year.
  const std::vector<Case> cases = {
      {Clock::Ticks(2024, 5, 14, 5, 59), Clock::Ticks(2024, 5, 14, 6, 0)},
      {Clock::Ticks(2024, 5, 14, 6, 0), Clock::Ticks(2024, 5, 15, 6, 0)},
      {Clock::Ticks(2024, 5, 14, 0, 0), Clock::Ticks(2024, 5, 14, 6, 0)},
      {Clock::Ticks(2024, 12, 31, 23, 0), Clock::Ticks(2025, 1, 1, 6, 0)}};
  for (const Case& c : cases) {
    Clock::SetLocalSource([&] { return c.now; });
    EXPECT_EQ(Utils::GetNextFreeTime(), c.next);
  }
  // The lambda reads a row of cases, which dies with this test, so the source must be dropped
  // before anything else asks for the time.
  Clock::SetLocalSource(nullptr);
}

TEST(UtilsCurves, ThrowAndHitTimingCurves) {
  // The offset reaches 0.95 at 0.48, jumps to 1, still holds 1 at 0.6 and is back at 0 by 1.
  EXPECT_FLOAT_EQ(Utils::GetThrowOffset(0), 0);
  EXPECT_FLOAT_EQ(Utils::GetThrowOffset(0.48f), 0.95f);
  EXPECT_FLOAT_EQ(Utils::GetThrowOffset(0.481f), 1);  // the jump just above 0.48
  EXPECT_FLOAT_EQ(Utils::GetThrowOffset(0.5f), 1);
  EXPECT_FLOAT_EQ(Utils::GetThrowOffset(0.6f), 1);
  EXPECT_NEAR(Utils::GetThrowOffset(1.0f), 0, 1e-6);
  EXPECT_FLOAT_EQ(Utils::GetHitBallOffset(0), 0.2f);
  EXPECT_FLOAT_EQ(Utils::GetHitBallOffset(0.5f), -0.2f);
  EXPECT_NEAR(Utils::GetHitBallOffset(1.0f), 0.2f, 1e-6);
  EXPECT_FLOAT_EQ(Utils::LinearMap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(Utils::LinearMap(0, 0, 10, 100, 200), 100);
}

TEST(UtilsParsing, VectorsDigitsAndLists) {
  // Lines logged earlier could satisfy the Contains check below, so the log starts empty.
  sv::Debug::ClearLines();
  const sv::Vector3 v = Utils::getVector("(1,2.5,-3)");
  EXPECT_FLOAT_EQ(v.x, 1);
  EXPECT_FLOAT_EQ(v.y, 2.5f);
  EXPECT_FLOAT_EQ(v.z, -3);

  // The first argument is where reading starts: from index 2 of ab123c the digits 123 are read up
  // to the c. A non-digit at that index, or an index past the end, gives 0.
  EXPECT_EQ(Utils::getnum(2, "ab123c"), 123);
  EXPECT_EQ(Utils::getnum(0, "x12"), 0);
  EXPECT_EQ(Utils::getnum(10, "12"), 0);
  EXPECT_EQ(Utils::getnum(0, "42"), 42);

  std::vector<int> ints;
  Utils::mySplit("1,2,3", ints);
  EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
  std::vector<float> floats;
  Utils::mySplit("1.5,x", floats);
  // A piece that is not a number keeps its place in the list as 0, so later pieces do not shift.
  EXPECT_EQ(floats, (std::vector<float>{1.5f, 0}));
  EXPECT_TRUE(sv::Debug::Contains("'x' is not a number"));
  int one = 0;
  // The type of the output decides the parsing: a single int ignores the spaces around it, and a
  // string takes the whole text, commas included.
  Utils::mySplit(" 7 ", one);
  EXPECT_EQ(one, 7);
  std::string copy;
  Utils::mySplit("a,b", copy);
  EXPECT_EQ(copy, "a,b");

  std::vector<std::vector<std::string>> rows;
  Utils::myNewArray(3, rows);
  EXPECT_EQ(rows.size(), 3u);
}

TEST(GlobeDataTables, TablesAreCompleteAndTextsKeptAsWritten) {
  // Checking the last entry notices a table cut short or extended, unless the new last entry
  // happens to be equal.
  EXPECT_EQ(GlobeData::SeasonSchedule.back(), 0);
  EXPECT_EQ(GlobeData::SeasonMonth.back(), 10);
  EXPECT_EQ(GlobeData::SeasonDay.back(), 23);
  EXPECT_EQ(GlobeData::ShortDateNum.back(), 33);
  EXPECT_EQ(GlobeData::fieldGet.back(), 160);
  EXPECT_EQ(GlobeData::fieldGem.back(), 2560);
  EXPECT_EQ(GlobeData::UnlockUpgradeLevel.back(), 50);
  EXPECT_EQ(GlobeData::spriteNameUpgradeLogo.back(), "waiyeshou");
  EXPECT_FLOAT_EQ(GlobeData::PlayoffsRewardProb.back().back(), 0.244f);
  // Each row is a full set of chances and must add up to 1; the tolerance covers float sums.
  for (const auto& row : GlobeData::PlayoffsRewardProb) {
    float sum = 0;
    for (float p : row) sum += p;
    EXPECT_NEAR(sum, 1, 1e-5);
  }
  EXPECT_EQ(GlobeData::dailyBonusType[3][3], 1);
  EXPECT_EQ(GlobeData::dailyBonusID[2][3], 2);
  EXPECT_EQ(GlobeData::dailyBonusNum[3][6], 1);

  EXPECT_EQ(GlobeData::tipsTitile[17], "TRAINNER");
  EXPECT_EQ(GlobeData::tipsStr[24],
            "Bat can increase the POWER and HIT abillities of all your batters. Get a new one!");
  for (size_t i = 0; i < GlobeData::tipsTitile.size(); ++i) {
    EXPECT_FALSE(GlobeData::tipsTitile[i].empty()) << i;
    EXPECT_FALSE(GlobeData::tipsStr[i].empty()) << i;
  }
}

}  // namespace
}  // namespace baseball
