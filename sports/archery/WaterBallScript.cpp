/*
 * Turns an arrow's contact with the ball into the lever's tipping clip; the rename comes first, so
 * a ball without Bamboo is spent too.
 */
#include "sports/archery/WaterBallScript.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace archery {

void WaterBallScript::OnCollisionEnter(const sv::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->name() != "Arrow") return;
  if (gameObject()->name() != "Ball") return;
  gameObject()->SetName("BallObj");
  if (Bamboo) Bamboo->Play(kDown);
}

}  // namespace archery
