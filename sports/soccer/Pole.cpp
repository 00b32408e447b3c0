/*
 * Answers a touch by an object tagged "Ball": the keeper is told, the bar sound plays, and the
 * goal judge gets the post's area and the touch point.
 */
#include "sports/soccer/Pole.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/SoundManager.h"

namespace soccer {

void Pole::OnCollisionEnter(const sv::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
  if (GoalKeeper::share) GoalKeeper::share->Touched();
  if (SoundManager::share) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  // The judge needs a contact point, so a collision without contacts ends here, after the keeper
  // and the sound.
  if (!GoalDetermine::share || collision.contacts.empty()) return;
  GoalDetermine::share->hitPole(_myPole, collision.contacts.front().point);
}

}  // namespace soccer
