#pragma once
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/StoreManager.h"

namespace baseball {

// The save the rules work on and its career record: both present, or neither (no save loaded).
struct Career {
  StoreManager* store = nullptr;
  MyTeamData* team = nullptr;

  explicit operator bool() const { return team != nullptr; }

  static Career Current() {
    StoreManager* store = StoreManager::Current();
    if (!store || !store->myTeamData) return {};
    return {store, store->myTeamData.get()};
  }
};

}  // namespace baseball
