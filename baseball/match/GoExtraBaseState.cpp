/*
 * Picks the crowd's sound on leaving, when the hit result tells how the choice turned out.
 */
#include "baseball/match/GoExtraBaseState.h"

namespace baseball {

void GoExtraBaseState::DoBeforeLeaving() {
  PlaySound(rules().CurrentHitResult() == EHitResult::SafeGoingForExtraBase
                ? SoundIds::CrowdHit
                : SoundIds::CrowdBooShort);
}

}  // namespace baseball
