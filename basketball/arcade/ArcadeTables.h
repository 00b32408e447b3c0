#pragma once
#include <string>
#include <vector>

#include "basketball/arcade/BallConfig.h"
#include "basketball/arcade/StageConfig.h"

namespace arcade {

// The arcade game's two authored tables, read from their JSON text: an object whose member
// ("StageData", "BallsData") is an array of rows, each row's values read by position. A text
// that does not parse, or a row of the wrong shape, is logged and skipped; the rows kept stay
// in file order.
class ArcadeTables {
 public:
  static constexpr const char* kStagePath = "Config/StageData";
  static constexpr const char* kBallPath = "Config/BallsData";

  static std::vector<StageConfig> ParseStages(const std::string& text);
  static std::vector<BallConfig> ParseBalls(const std::string& text);
  // The resource by path, or an empty table with an error line when it is missing.
  static std::vector<StageConfig> LoadStages();
  static std::vector<BallConfig> LoadBalls();
};

}  // namespace arcade
