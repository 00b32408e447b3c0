/*
 * Five ascending tiers, Beginner at 0 to Impossible at 4.
 */
#pragma once

namespace baseball {

enum class EAchSortCategory : int {
  Beginner = 0,
  Advanced = 1,
  Expert = 2,
  Insane = 3,
  Impossible = 4
};

}  // namespace baseball
