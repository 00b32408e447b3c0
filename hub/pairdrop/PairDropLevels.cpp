#include "hub/pairdrop/PairDropLevels.h"

#include <array>

#include "hub/pairdrop/PairShuffle.h"

namespace hub {
namespace {

using K = PairToys::Kind;

// Four columns by four rows of places on the far part of the table, away from the drop zone.
constexpr std::array<float, 4> kColumns{-2.7f, -0.9f, 0.9f, 2.7f};
constexpr std::array<float, 4> kRows{5.0f, 7.0f, 9.0f, 11.0f};
constexpr int kPlaces = static_cast<int>(kColumns.size() * kRows.size());
constexpr float kJitter = 0.3f;

}  // namespace

const std::vector<PairDropLevels::Level>& PairDropLevels::All() {
  static const std::vector<Level> levels{
      {50, {K::Ball, K::Cube, K::Can}},
      {55, {K::Pill, K::Coin, K::Bar, K::Ball}},
      {60, {K::Snowman, K::Mushroom, K::Cube, K::Coin, K::Dumbbell}},
      {70, {K::Tower, K::Can, K::Pill, K::Snowman, K::Bar, K::Mushroom}},
      {80, {K::Dumbbell, K::Ball, K::Tower, K::Coin, K::Cube, K::Pill, K::Can}},
      {90, {K::Snowman, K::Bar, K::Mushroom, K::Dumbbell, K::Tower, K::Ball, K::Cube, K::Coin}},
  };
  return levels;
}

// A fixed shuffle of the places per level, with a little jitter so no row looks ruled.
std::vector<PairDropLevels::Spot> PairDropLevels::Spots(int level) {
  PairShuffle shuffle(static_cast<unsigned>(level));
  const std::vector<int> order = shuffle.Order(kPlaces);
  const int items = static_cast<int>(All().at(level).pairs.size()) * 2;
  std::vector<Spot> spots;
  for (int i = 0; i < items; ++i) {
    const int place = order[i];
    const float x = kColumns[place % kColumns.size()] + shuffle.Between(-kJitter, kJitter);
    const float z = kRows[place / kColumns.size()] + shuffle.Between(-kJitter, kJitter);
    spots.push_back({x, z, shuffle.Between(0, 360)});
  }
  return spots;
}

}  // namespace hub
