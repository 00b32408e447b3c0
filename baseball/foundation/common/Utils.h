#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "baseball/foundation/common/EInningHalf.h"
#include "baseball/foundation/common/EPlayerPosition.h"
#include "baseball/foundation/common/ERosterPositionType.h"
#include "platform/math/Vector3.h"

namespace sv {
class UISprite;
}

namespace baseball {

// Small shared helpers of the baseball game: texts of innings, ordinals, rounds and positions,
// price and time texts, the timing curves of throws and hits, and text parsing.
class Utils {
 public:
  // The batter table of the current tables has a row with this id; false when no tables are
  // current. The tables install the look-up when they become current (DataTables::SetCurrent).
  static bool isBatter(int id);
  using BatterLookup = bool (*)(int id);
  static void SetBatterLookup(BatterLookup lookup);
  // Five stars of a rating 1..10 (half stars): rating / 2 stars of the hollow sprite, the
  // middle sprite after them for an odd rating, the solid sprite for the rest; gold from 6 up,
  // else white. Missing sprites are skipped.
  static void SetStar(const std::array<sv::UISprite*, 5>& stars, int rating);
  // The card frame and its background: "kuang_3" up to 6, "kuang_2" for 7 and 8, "kuang_1"
  // above; the background adds "_bg".
  static void SetPlayerBg(const std::array<sv::UISprite*, 2>& frame, int rating);

  // "End of 3rd bottom".
  static std::string GetInning(int inning, EInningHalf half);
  // "1st", "2nd", "3rd", otherwise the number and "th" (also "11th", "22th").
  static std::string Ordinalize(int n);
  // "First Round", "Second Round", "Semi-Finals", any other index "Finals".
  static std::string GetCupRound(int round);
  // "the 1st event", "the 30th event".
  static std::string GetGameNum(int game);
  // Short slot and position names ("SS", "SP3", "INA"); empty for a value without one.
  static std::string Abbr(ERosterPositionType slot);
  static std::string Abbr(EPlayerPosition position);
  // The free-agent price of a star rating, in gems or money. The tables run from 10 stars down
  // to 2; a rating outside them pays the nearest listed price, so a 1-star player costs what a
  // 2-star one does.
  static int GetFreePlayerPrice(int rating, bool gems);
  // The same as decimal text.
  static std::string GetFreePlayerGem(int rating);
  static std::string GetFreePlayerMoney(int rating);
  // "mm:ss" and "hh:mm:ss" of a count of seconds.
  static std::string getFillTime(int seconds);
  static std::string getSpeTime(int seconds);
  // A number through a numeric pattern: '0' a digit always shown, '#' a digit shown only when
  // significant, '.' the decimal point; rounded half away from zero ("#.000" shows 0.0625 as
  // .063, "0.00" shows 13.5 as 13.50).
  // A float is read to 7 significant digits first, a double to 15, as the platform shows them.
  static std::string FormatNumber(double value, std::string_view pattern);
  static std::string FormatNumber(float value, std::string_view pattern);

  // Local ticks of the next 06:00 (GlobeData::freeTime into a day): today's when it is still
  // ahead, else tomorrow's.
  static int64_t GetNextFreeTime();
  // The timing curves of a throw and of a hit over the timing bar 0..1.
  static float GetThrowOffset(float x);
  static float GetHitBallOffset(float x);
  // Maps t from the range a..y1 onto b..y2.
  static float LinearMap(float t, float a, float y1, float b, float y2);

  // "(x,y,z)" as a vector; a part that is not a number reads as 0 (logged).
  static sv::Vector3 getVector(std::string_view text);
  // The decimal digits from `start` up to the first other character; 0 when there are none.
  static int getnum(int start, std::string_view text);
  // The text copied, or parsed as a number or as a comma-separated list of numbers; a piece
  // that is not a number reads as 0 (logged).
  static void mySplit(std::string_view text, std::string& out);
  static void mySplit(std::string_view text, int& out);
  static void mySplit(std::string_view text, float& out);
  static void mySplit(std::string_view text, std::vector<int>& out);
  static void mySplit(std::string_view text, std::vector<float>& out);
  // A new array of that length (of numbers, texts or arrays).
  template <class T>
  static void myNewArray(int length, std::vector<T>& out) {
    out = std::vector<T>(length > 0 ? static_cast<size_t>(length) : 0);
  }
};

}  // namespace baseball
