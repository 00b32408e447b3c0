#pragma once

namespace baseball {

// Small shared helpers of the baseball game.
class Utils {
 public:
  // The batter table of the current StorageManager has a row with this id; false when no
  // tables are current.
  static bool isBatter(int id);
};

}  // namespace baseball
