/*
 * Builds display texts, sets star and frame sprites, evaluates timing curves and parses table
 * text. The functions keep no state except one look-up pointer, which has to be installed before
 * batter ids can be recognised. Number texts are rounded on decimal digits held as a string, then
 * cut to the pattern. The parsing functions rest on NumberText but put a logged 0 where it reports
 * no number, so callers get a value in every place.
 */
#include "baseball/foundation/common/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/NumberText.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

// Stays null until SetBatterLookup is called; isBatter tests it before calling through it.
Utils::BatterLookup batterLookup = nullptr;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }


// The digits of round(magnitude x 10^decimals), rounded half away from zero on the number's
// decimal digits as the platform's text formatting shows them (`significant` digits), so that
// 0.0625 gives "63" for three decimals and a float 0.1235 rounds up as it reads.
std::string ScaledDigits(double magnitude, int significant, int decimals) {
  char text[64];
  // Scientific form puts one digit before the point, so digits and exponent can be read apart. For
  // 0.0625 at 7 digits the text is "6.250000e-02": digits 6250000, exponent -2. With three
  // decimals, keep is -2 + 1 + 3 = 2, which leaves "62", and the next digit 5 raises it to "63".
  std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
  std::string digits;
  const char* p = text;
  for (; *p && *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int exponent = *p ? std::atoi(p + 1) : 0;
  const int keep = exponent + 1 + decimals;
  // Here the first digit lies at least two places past the last decimal, too small to round up. At
  // keep = 0 it can still do so: 0.006 with two decimals becomes "1", that is 0.01.
  if (keep < 0) return "0";
  std::string kept = digits.substr(0, std::min<size_t>(keep, digits.size()));
  kept.resize(keep, '0');
  if (keep < static_cast<int>(digits.size()) && digits[keep] >= '5') {
    int i = keep - 1;
    // The carry runs left through nines. 9.996 with two decimals keeps "999", turns it into "000"
    // and gains a leading 1: "1000", or 10.00.
    for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
    if (i >= 0) ++kept[i];
    else kept.insert(kept.begin(), '1');
  }
  return kept.empty() ? "0" : kept;
}

std::string Format(double value, int significant, std::string_view pattern) {
  const size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  const int decimals = static_cast<int>(fraction.size());
  // Decimals before the first '#' are mandatory; without a '#', find returns npos and min makes
  // all of them mandatory. "0.0#" gives 1.
  const int minDecimals = static_cast<int>(std::min(fraction.find('#'), fraction.size()));
  const int minWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));

  std::string digits = ScaledDigits(std::fabs(value), significant, decimals);
  // Ensures at least one digit before the point, so the cuts below stay in range. "63" with three
  // decimals becomes "0063", which splits into "0" and "063".
  if (static_cast<int>(digits.size()) <= decimals) {
    digits.insert(0, decimals + 1 - digits.size(), '0');
  }
  std::string intText = digits.substr(0, digits.size() - decimals);
  std::string fracText = digits.substr(digits.size() - decimals);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;

  // The leading zeros go first and the pattern's '0' count restores what it needs, so "#.000"
  // gives ".063" and "0.000" gives "0.063".
  intText.erase(0, std::min(intText.find_first_not_of('0'), intText.size()));
  if (static_cast<int>(intText.size()) < minWhole) intText.insert(0, minWhole - intText.size(), '0');
  while (static_cast<int>(fracText.size()) > minDecimals && fracText.back() == '0') {
    fracText.pop_back();
  }
  // A negative value that rounds to zero loses its minus: -0.001 through "0.00" is "0.00".
  const std::string sign = value < 0 && !zero ? "-" : "";
  return sign + intText + (fracText.empty() ? "" : "." + fracText);
}

// A number piece of a text; 0 with a log line when it is none.
template <class T>
T NumberOr0(std::string_view piece, std::optional<T> (*parse)(std::string_view)) {
  if (auto value = parse(piece)) return *value;
  sv::Debug::LogWarning("Utils: '" + std::string(piece) + "' is not a number; 0 is used");
  return T{};
}

template <class T>
void SplitList(std::string_view text, std::vector<T>& out,
               std::optional<T> (*parse)(std::string_view)) {
  // A bad piece keeps its place as 0, so later values do not shift: "1,,3" gives 1, 0, 3. Empty
  // text gives one 0, not an empty list.
  out.clear();
  while (true) {
    const size_t comma = text.find(',');
    out.push_back(NumberOr0(text.substr(0, comma), parse));
    if (comma == std::string_view::npos) return;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

bool Utils::isBatter(int id) { return batterLookup && batterLookup(id); }

void Utils::SetBatterLookup(BatterLookup lookup) { batterLookup = lookup; }

void Utils::SetStar(const std::array<sv::UISprite*, 5>& stars, int rating) {
  // Rating 7 gives full = 3 and half = true: indexes 0 to 2 take the first sprite, index 3 the
  // middle one and index 4 the last.
  const int full = rating / 2;
  const bool half = rating % 2 != 0;
  const sv::Color tint = rating >= 6 ? sv::Color(0.91f, 0.58f, 0.14f, 1) : sv::Color::white();
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (!stars[i]) continue;
    stars[i]->SetColor(tint);
    const std::string& name = i < full               ? GlobeData::spriteNameHollowStar
                              : half && i == full ? GlobeData::spriteNameMidStar
                                                  : GlobeData::spriteNameSolidStar;
    stars[i]->SetSpriteName(name);
  }
}

void Utils::SetPlayerBg(const std::array<sv::UISprite*, 2>& frame, int rating) {
  const std::string name = rating <= 6 ? "kuang_3" : rating <= 8 ? "kuang_2" : "kuang_1";
  if (frame[0]) frame[0]->SetSpriteName(name);
  if (frame[1]) frame[1]->SetSpriteName(name + "_bg");
}

std::string Utils::GetInning(int inning, EInningHalf half) {
  return "End of " + Ordinalize(inning) + (half == EInningHalf::Top ? " top" : " bottom");
}

std::string Utils::Ordinalize(int n) {
  switch (n) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(n) + "th";
  }
}

std::string Utils::GetCupRound(int round) {
  switch (round) {
    case 0: return "First Round";
    case 1: return "Second Round";
    case 2: return "Semi-Finals";
    default: return "Finals";
  }
}

std::string Utils::GetGameNum(int game) { return "the " + Ordinalize(game) + " event"; }

std::string Utils::Abbr(ERosterPositionType slot) {
  // Indexed by the slot's number, so the order must follow ERosterPositionType.
  static constexpr std::array<const char*, 23> kNames = {
      "C",   "1B",  "2B",  "3B",  "SS",  "LF",   "CF",  "RF",  "DH", "SUB", "SUB", "SUB",
      "SP1", "SP2", "SP3", "SP4", "SP5", "LONG", "RP1", "RP2", "SM", "CL",  "INA"};
  const int index = static_cast<int>(slot);
  return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[index] : "";
}

std::string Utils::Abbr(EPlayerPosition position) {
  switch (position) {
    case EPlayerPosition::Catcher: return "C";
    case EPlayerPosition::FirstBase: return "1B";
    case EPlayerPosition::SecondBase: return "2B";
    case EPlayerPosition::ThirdBase: return "3B";
    case EPlayerPosition::Shortstop: return "SS";
    case EPlayerPosition::LeftField: return "LF";
    case EPlayerPosition::CenterField: return "CF";
    case EPlayerPosition::RightField: return "RF";
    case EPlayerPosition::Outfield: return "OF";
    case EPlayerPosition::DesignatedHitter: return "DH";
    case EPlayerPosition::Starter: return "SP";
    case EPlayerPosition::LongRelief: return "LONG";
    case EPlayerPosition::MiddleRelief: return "MR";
    case EPlayerPosition::ShortRelief: return "SR";
    default: return "";
  }
}

int Utils::GetFreePlayerPrice(int rating, bool gems) {
  const auto& prices = gems ? GlobeData::FreePlayerGemPrice : GlobeData::FreePlayerMoneyPrice;
  const int last = static_cast<int>(prices.size()) - 1;
  // Rating 10 reads index 0 and rating 7 index 3; the clamp keeps the index inside the list.
  return prices[static_cast<size_t>(std::clamp(10 - rating, 0, last))];
}

std::string Utils::GetFreePlayerGem(int rating) {
  return std::to_string(GetFreePlayerPrice(rating, true));
}

std::string Utils::GetFreePlayerMoney(int rating) {
  return std::to_string(GetFreePlayerPrice(rating, false));
}

std::string Utils::getFillTime(int seconds) {
  const std::string minutes = std::to_string(seconds / 60);
  // 600 seconds is the first two-digit minute. Minutes do not roll over into hours: 75 gives
  // "01:15" and 3661 gives "61:01".
  return (seconds < 600 ? "0" : "") + minutes + ":" + TwoDigits(seconds % 60);
}

std::string Utils::getSpeTime(int seconds) {
  const int hours = seconds / 3600;
  const std::string hourText = (seconds < 36000 ? "0" : "") + std::to_string(hours);
  // 3725 seconds is 1 hour and 62 - 60 = 2 minutes, with 5 seconds left: "01:02:05".
  return hourText + ":" + TwoDigits(seconds / 60 - 60 * hours) + ":" + TwoDigits(seconds % 60);
}

std::string Utils::FormatNumber(double value, std::string_view pattern) {
  return Format(value, 15, pattern);
}

std::string Utils::FormatNumber(float value, std::string_view pattern) {
  // Widening a float to double exposes binary noise after about the seventh digit; reading only 7
  // keeps it out of the rounding.
  return Format(value, 7, pattern);
}

int64_t Utils::GetNextFreeTime() {
  const int64_t now = Clock::LocalTicks();
  // The comparison is strict, so exactly at freeTime the result is already tomorrow's. Removing
  // the day's remainder below gives midnight, to which freeTime is added.
  const bool today = now % GlobeData::dayTime < GlobeData::freeTime;
  const int64_t day = today ? now : now + GlobeData::dayTime;
  return day - day % GlobeData::dayTime + GlobeData::freeTime;
}

float Utils::GetThrowOffset(float x) {
  // Climbs from 0 to 0.95 at 0.48, holds 1 up to 0.6, then falls from 0.95 to 0 at 1. Both 0.24
  // and 0.8 give 0.475.
  if (x <= 0.48f) return 0.95f * x / 0.48f;
  if (x <= 0.6f) return 1;
  return 0.95f - 0.95f * (x - 0.6f) / 0.4f;
}

float Utils::GetHitBallOffset(float x) {
  // Falls from 0.2 to -0.1 at 0.48, holds -0.2 up to 0.6, then rises from -0.1 to 0.2 at 1.
  if (x <= 0.48f) return 0.2f - 0.3f * x / 0.48f;
  if (x <= 0.6f) return -0.2f;
  return -0.1f + 0.3f * (x - 0.6f) / 0.4f;
}

float Utils::LinearMap(float t, float a, float y1, float b, float y2) {
  // The input range must not be empty, since y1 - a is the divisor. Nothing is clamped: from 0..10
  // onto 100..200, 5 gives 150 and 12 gives 220.
  return (t - a) * (y2 - b) / (y1 - a) + b;
}

sv::Vector3 Utils::getVector(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the end to close the last piece. "(1,2,3)" splits into "", "1", "2", "3",
  // "", so the numbers start at part 1 and the opening bracket is required.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '(' || text[i] == ')' || text[i] == ',') {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  const auto part = [&](size_t i) {
    return NumberOr0<float>(i < parts.size() ? parts[i] : std::string_view(), &NumberText::Float);
  };
  return {part(1), part(2), part(3)};
}

int Utils::getnum(int start, std::string_view text) {
  // Digits beyond the int range wrap rather than overflow.
  uint32_t value = 0;
  // A negative start is moved to the end of the text, so the loop does not run and the result is
  // 0. Start 2 in "ab12c" gives 12.
  for (size_t i = start < 0 ? text.size() : static_cast<size_t>(start);
       i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<uint32_t>(text[i] - '0');
  }
  return static_cast<int>(value);
}

void Utils::mySplit(std::string_view text, std::string& out) { out = std::string(text); }

void Utils::mySplit(std::string_view text, int& out) {
  // The whole text must be a number: "12a" gives 0 here, while getnum from 0 gives 12.
  out = NumberOr0<int>(text, &NumberText::Int);
}

void Utils::mySplit(std::string_view text, float& out) {
  out = NumberOr0<float>(text, &NumberText::Float);
}

void Utils::mySplit(std::string_view text, std::vector<int>& out) {
  SplitList<int>(text, out, &NumberText::Int);
}

void Utils::mySplit(std::string_view text, std::vector<float>& out) {
  SplitList<float>(text, out, &NumberText::Float);
}

}  // namespace baseball
