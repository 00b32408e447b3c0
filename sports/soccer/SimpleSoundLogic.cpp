/*
 * Turns three game events into sound effects by subscribing to them in Start and dropping the
 * subscriptions in OnDestroy. Play does nothing when there is no sound manager.
 */
#include "sports/soccer/SimpleSoundLogic.h"

#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/Shoot.h"
#include "sports/soccer/SoundManager.h"

namespace soccer {
namespace {

void Play(SOUND_NAME name) {
  if (SoundManager::share) SoundManager::share->playSoundSFX(name);
}

}  // namespace

void SimpleSoundLogic::Start() {
  Shoot::EventShoot.Subscribe(this, [] { Play(SOUND_NAME::Shoot); });
  GoalKeeper::EventBallHitGK.Subscribe(this, [] { Play(SOUND_NAME::GoalKeeper_Catch); });
  GoalDetermine::EventFinishShoot.Subscribe(this, [](bool isGoal, Area area) {
    if (!isGoal) {
      Play(SOUND_NAME::Crowd_Out);
      return;
    }
    // A goal in the Normal area, or with no area given, gets the plain goal sound; any other area
    // gets the extra one. The crowd's cheer follows in both cases.
    const bool plain = area == Area::Normal || area == Area::None;
    Play(plain ? SOUND_NAME::Ball_Hit_Goal : SOUND_NAME::Ball_Hit_Goal_Extra);
    Play(SOUND_NAME::Crowd_Goal);
  });
}

void SimpleSoundLogic::OnDestroy() {
  Shoot::EventShoot.Unsubscribe(this);
  GoalKeeper::EventBallHitGK.Unsubscribe(this);
  GoalDetermine::EventFinishShoot.Unsubscribe(this);
}

}  // namespace soccer
