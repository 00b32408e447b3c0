/*
 * Starts the chosen play mode by instantiating the controller template that matches the global
 * data's _playModel, at the origin and unrotated; without global data nothing is created.
 */
#include "basketball/suite/modes/ControllerCreator.h"

#include "basketball/suite/data/GlobalData.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"

namespace suite {

void ControllerCreator::Start() {
  const GlobalData* data = GlobalData::share.get();
  if (!data) return;
  const std::string* chosen = nullptr;
  switch (data->_playModel) {
    case ControllerMode::NewGuide:
      chosen = &_newGuideController;
      break;
    case ControllerMode::Classic:
      chosen = &_classicController;
      break;
    case ControllerMode::Tourament:
      chosen = &_touramentController;
      break;
    case ControllerMode::Single:
      chosen = &_singleController;
      break;
    // Having no mode is a valid state, so it ends without the warning below.
    case ControllerMode::None:
      return;
  }
  // Null means a value outside the listed modes; empty means the mode has no template set.
  if (!chosen || chosen->empty()) {
    sv::Debug::LogWarning("ControllerCreator: no controller for play model " +
                          std::to_string(static_cast<int>(data->_playModel)));
    return;
  }
  sv::Templates::Instantiate(*chosen, sv::Vector3::zero(), sv::Quaternion::identity());
}

}  // namespace suite
