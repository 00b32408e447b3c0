/*
 * Keeps the authored looks in two tables and finds one by its resource name. Load tries the player
 * prefix, then the opponent prefix, and NumberAfter reads the number behind it. A player number
 * past the table gives nothing, which lets a caller count upwards until the looks run out, while
 * opponent numbers wrap round.
 */
#include "sports/tennis/Outfit.h"

#include <charconv>
#include <vector>

namespace tennis {
namespace {

using sv::Color;

const Color kLight{0.93f, 0.76f, 0.62f}, kTan{0.78f, 0.57f, 0.42f}, kDark{0.45f, 0.3f, 0.2f};
const Color kBlack{0.1f, 0.08f, 0.07f}, kBrown{0.35f, 0.2f, 0.1f}, kBlond{0.9f, 0.78f, 0.4f};
const Color kRed{0.6f, 0.2f, 0.12f};
const Color kWhite = Color::white();

// hat, glasses, female, hair; skin, shirt, pants, shoes, hat, racket, hair colour.
const std::vector<Outfit>& Players() {
  // A row's position is the figure number stored under "Player" and used in the "Unlocked" keys,
  // so moving a row would change which figure a user owns. The values in a row follow the order of
  // Outfit's fields.
  static const std::vector<Outfit> outfits = {
      {-1, false, false, 0, kLight, {0.12f, 0.35f, 0.85f}, kWhite, kWhite, kWhite, {0.1f, 0.2f, 0.7f}, kBrown},
      {-1, false, true, 1, kTan, {0.95f, 0.4f, 0.6f}, kWhite, kWhite, kWhite, {0.8f, 0.2f, 0.5f}, kBlack},
      {0, false, false, 0, kDark, {0.2f, 0.7f, 0.3f}, {0.15f, 0.15f, 0.2f}, kWhite, {0.2f, 0.7f, 0.3f}, {0.1f, 0.5f, 0.2f}, kBlack},
      {-1, true, false, 0, kLight, {0.95f, 0.75f, 0.15f}, {0.2f, 0.25f, 0.5f}, kWhite, kWhite, {0.9f, 0.6f, 0.1f}, kBlond},
      {0, true, true, 1, kLight, {0.6f, 0.3f, 0.85f}, kWhite, {0.6f, 0.3f, 0.85f}, {0.6f, 0.3f, 0.85f}, {0.45f, 0.2f, 0.7f}, kRed},
      {0, false, false, 0, kTan, {0.1f, 0.1f, 0.12f}, {0.1f, 0.1f, 0.12f}, {0.9f, 0.2f, 0.15f}, {0.9f, 0.2f, 0.15f}, {0.9f, 0.2f, 0.15f}, kBlack},
      {-1, true, true, 1, kDark, {0.1f, 0.75f, 0.8f}, kWhite, kWhite, kWhite, {0.1f, 0.6f, 0.7f}, kBlack},
      {0, true, false, -1, kLight, {0.95f, 0.85f, 0.3f}, {0.95f, 0.85f, 0.3f}, {0.95f, 0.85f, 0.3f}, {0.85f, 0.65f, 0.1f}, {0.85f, 0.65f, 0.1f}, kBlond},
  };
  return outfits;
}

const std::vector<Outfit>& Opponents() {
  // With six rows, numbers 0 to 5 take them in order and 6 starts again at the first. Adding a row
  // shifts the looks of the numbers from 6 on.
  static const std::vector<Outfit> outfits = {
      {-1, false, true, 1, kTan, {0.9f, 0.15f, 0.12f}, kWhite, kWhite, kWhite, {0.75f, 0.1f, 0.1f}, kBlack},
      {0, false, false, 0, kLight, {0.95f, 0.55f, 0.1f}, {0.2f, 0.2f, 0.25f}, kWhite, {0.95f, 0.55f, 0.1f}, {0.8f, 0.4f, 0.1f}, kBrown},
      {-1, true, false, 0, kDark, {0.3f, 0.3f, 0.35f}, kWhite, {0.2f, 0.2f, 0.2f}, kWhite, {0.2f, 0.2f, 0.2f}, kBlack},
      {0, false, true, 1, kLight, {0.2f, 0.6f, 0.9f}, kWhite, kWhite, {0.2f, 0.6f, 0.9f}, {0.1f, 0.4f, 0.8f}, kBlond},
      {-1, false, false, 0, kTan, {0.5f, 0.8f, 0.2f}, {0.15f, 0.3f, 0.1f}, kWhite, kWhite, {0.3f, 0.6f, 0.1f}, kBlack},
      {0, true, false, -1, kLight, {0.75f, 0.1f, 0.45f}, kWhite, {0.75f, 0.1f, 0.45f}, kWhite, {0.6f, 0.1f, 0.4f}, kRed},
  };
  return outfits;
}

// The whole rest of the name must be a number that is not negative and fits an int. "Player_3"
// gives 3, while "Player_", "Player_3x" and "Player_-1" give none.
std::optional<int> NumberAfter(std::string_view path, std::string_view prefix) {
  if (!path.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = path.substr(prefix.size());
  int n = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || n < 0) {
    return std::nullopt;
  }
  return n;
}

}  // namespace

std::optional<Outfit> Outfit::Load(std::string_view path) {
  if (auto n = NumberAfter(path, kPlayerPrefix)) {
    // NumberAfter has already ruled out negative numbers, so the upper bound is all that needs
    // checking.
    if (*n < playerCount()) return Players()[*n];
    return std::nullopt;
  }
  // Opponent 8 gets row 2, since 8 % 6 is 2.
  if (auto n = NumberAfter(path, kOpponentPrefix)) return Opponents()[*n % Opponents().size()];
  return std::nullopt;
}

int Outfit::playerCount() { return static_cast<int>(Players().size()); }

}  // namespace tennis
