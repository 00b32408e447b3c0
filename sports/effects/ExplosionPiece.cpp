/*
 * Adds gravity to the velocity before moving, so each frame's step already uses the new speed,
 * then turns the piece by its spin.
 */
#include "sports/effects/ExplosionPiece.h"

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace sports {

void ExplosionPiece::Update() {
  const float dt = sv::Time::deltaTime();
  velocity += sv::Physics::gravity() * dt;
  transform()->Translate(velocity * dt, sv::Space::World);
  transform()->Rotate(spin * dt, sv::Space::World);
}

}  // namespace sports
