#pragma once
#include <gtest/gtest.h>

#include "baseball/foundation/StorageManager.h"

namespace baseball::testing {

// The game's own tables, read once for the whole test program (they never change).
inline const StorageManager& AuthoredTables() {
  static const StorageManager tables = [] {
    StorageManager loaded;
    EXPECT_TRUE(loaded.LoadPlayerData());
    return loaded;
  }();
  return tables;
}

}  // namespace baseball::testing
