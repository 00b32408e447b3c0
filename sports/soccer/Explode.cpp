#include "sports/soccer/Explode.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"
#include "sports/soccer/FootballManager.h"

namespace soccer {

void Explode::OnTriggerEnter(sv::Collider& other) {
  if (!other.gameObject()->CompareTag("Ball")) return;
  sv::Debug::Log(other.gameObject()->tag() + " broke " + gameObject()->name());
  if (Destructable) Destructable->SetActive(true);
  Invoke("Destroying", kShardsFor);
  gameObject()->SetActive(false);
  sv::Haptics::HeavyImpact();
}

void Explode::Destroying() {
  if (Destructable) sv::Object::Destroy(Destructable.get());
  if (FootballManager::Instance) FootballManager::Instance->BottleDown();
}

const sv::MethodTable& Explode::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<Explode>().Add("Destroying", &Explode::Destroying);
  return table;
}

}  // namespace soccer
