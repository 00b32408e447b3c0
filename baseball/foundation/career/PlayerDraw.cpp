/*
 * Sorts candidates into one bucket per star rating, then draws uniformly from the bucket nearest
 * the asked rating. The buckets hold pointers to the caller's players, so those must outlive the
 * draw.
 */
#include "baseball/foundation/career/PlayerDraw.h"

#include <algorithm>

#include "baseball/foundation/tables/PlayerData.h"
#include "platform/math/Random.h"

namespace baseball {
namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 10;

}  // namespace

void PlayerDraw::Add(const PlayerData& player) {
  if (player.ID == 0 || player.OverallRating < kLowest || player.OverallRating > kHighest) return;
  byRating_[static_cast<size_t>(player.OverallRating)].push_back(&player);
}

const PlayerData* PlayerDraw::Pick(int rating) const {
  // Clamping makes a rating of 0 search from 1 and 12 from 10, so nine steps reach every bucket.
  const int wanted = std::clamp(rating, kLowest, kHighest);
  for (int distance = 0; distance <= kHighest - kLowest; ++distance) {
    for (int stars : {wanted - distance, wanted + distance}) {
      if (stars < kLowest || stars > kHighest) continue;
      const auto& candidates = byRating_[static_cast<size_t>(stars)];
      if (candidates.empty()) continue;
      return candidates[static_cast<size_t>(
          sv::Random::Range(0, static_cast<int>(candidates.size())))];
    }
  }
  return nullptr;
}

}  // namespace baseball
