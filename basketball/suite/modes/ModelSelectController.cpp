/*
 * Uses GlobalData's _singleType as an index into six mode objects and activates that one, so the
 * list's order must match the type's numeric values.
 */
#include "basketball/suite/modes/ModelSelectController.h"

#include "basketball/suite/data/GlobalData.h"
#include "platform/core/GameObject.h"

namespace suite {

void ModelSelectController::OnEnable() {
  const GlobalData* data = GlobalData::share.get();
  if (!data) return;
  const sv::Ref<sv::GameObject>* modes[] = {&_challengeController, &_arcadeController,
                                            &_timeattackController, &_notmissController,
                                            &_freethrowController, &_3PointController};
  const int chosen = static_cast<int>(data->_singleType);
  // Outside 0 to 5 nothing wakes: 6 returns here, before it could index past the list.
  if (chosen < 0 || chosen >= static_cast<int>(std::size(modes))) return;
  if (sv::GameObject* mode = modes[chosen]->get()) mode->SetActive(true);
}

}  // namespace suite
