#pragma once
#include <string>

#include "baseball/foundation/common/EAchSortCategory.h"
#include "baseball/foundation/common/EAchievements.h"

namespace baseball {

// One achievement as graded and shown: the counts needed for bronze, silver and gold.
struct Achievement {
  Achievement(int id, std::string description, EAchievements kind, int bronze, int silver, int gold,
              EAchSortCategory category)
      : ID(id),
        iNeededForBronze(bronze),
        iNeededForGold(gold),
        iNeededForSilver(silver),
        NameID(std::move(description)),
        sortCategory(category),
        Type(kind) {}

  int ID;
  int iNeededForBronze;
  int iNeededForGold;
  int iNeededForSilver;
  std::string NameID;
  EAchSortCategory sortCategory;
  EAchievements Type;
};

}  // namespace baseball
