#include "sports/tennis/VisitorSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"

namespace tennis {

void VisitorSpawner::Start() {
  const int match = sv::Prefs::GetInt(kTournamentMatchKey);
  const float fill = 1.0f - 1.0f / (2.0f * static_cast<float>(match) + 2.0f);
  for (auto& row : rows) {
    if (!row) continue;
    for (int i = 0; i < row->childCount(); ++i) {
      if (sv::Random::value() > fill) continue;
      sv::GameObject* seated = sv::Templates::Instantiate(visitor.name, row->GetChild(i));
      if (seated) visitors_.push_back(seated->transform());
    }
  }
}

void VisitorSpawner::Cheer() { StartCoroutine(Move(0.25f)); }

void VisitorSpawner::Disbelief() { StartCoroutine(Move(-0.1f)); }

// Every visitor rises (or sinks) by `lift` and settles back over a second.
sv::Routine VisitorSpawner::Move(float lift) {
  constexpr int kSteps = 30;
  for (int step = 0; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    const float y = lift * 4 * t * (1 - t);
    for (auto& one : visitors_) {
      if (one) one->SetLocalPosition({0, y, 0});
    }
    co_await sv::WaitForSeconds(1.0f / kSteps);
  }
}

}  // namespace tennis
