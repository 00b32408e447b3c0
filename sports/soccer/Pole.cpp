#include "sports/soccer/Pole.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "sports/soccer/GoalDetermine.h"

namespace soccer {

void Pole::OnCollisionEnter(const sv::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
  if (!GoalDetermine::share || collision.contacts.empty()) return;
  GoalDetermine::share->hitPole(_myPole, collision.contacts.front().point);
}

}  // namespace soccer
