/*
 * Passes slider values on to the shared keeper objects and writes them on the labels. Each target
 * and label is checked first, so the panel also works in a scene that lacks one.
 */
#include "sports/soccer/GKDebug.h"

#include <cmath>
#include <string>

#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperLevel.h"
#include "sports/soccer/TuningText.h"

namespace soccer {

void GKDebug::onValueChange_Level(float level) {
  // The slider gives a float, and rounding picks the nearest level: 6.6 gives 7, where a plain
  // cast would give 6.
  const int row = static_cast<int>(std::lround(level));
  if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(row);
  if (_labelLevel) _labelLevel->SetText(std::to_string(row));
}

void GKDebug::onValueChange_PredictFactor(float factor) {
  if (GoalKeeper::share) GoalKeeper::share->_predictFactor = factor;
  ShowValue(_labelPredictFactor, "%.2f", factor);
}

const sv::MethodTable& GKDebug::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<GKDebug>()
          .Add("onValueChange_Level", &GKDebug::onValueChange_Level)
          .Add("onValueChange_PredictFactor", &GKDebug::onValueChange_PredictFactor);
  return table;
}

}  // namespace soccer
