/*
 * Scales `force` in place, then pushes the body once; the three components are drawn separately,
 * so the strength varies with the direction as well as with the factor.
 */
#include "sports/tennis/RandomForce.h"

#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"

namespace tennis {

void RandomForce::Start() {
  force *= sv::Random::Range(0.7f, 1.4f);
  sv::Rigidbody* body = gameObject()->GetComponent<sv::Rigidbody>();
  if (!body) return;
  const sv::Vector3 direction{GetRandom(), GetRandom(), GetRandom()};
  body->AddForce(direction * force);
}

float RandomForce::GetRandom() { return sv::Random::Range(-1.0f, 1.0f); }

}  // namespace tennis
