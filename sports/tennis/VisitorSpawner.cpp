#include "sports/tennis/VisitorSpawner.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "sports/tennis/Tournament.h"

namespace tennis {

// A seat stays empty one time in (match number x 2 + 2): half the seats are taken in the first
// match of a tournament, five sixths in the third. Half the spectators are children, and each
// sits a little to one side of the seat.
void VisitorSpawner::Start() {
  const int match =
      sv::Prefs::GetIntInRange(kTournamentMatchKey, 0, 0, Tournament::kMatchesPerTournament);
  const int visitorChance = match * 2 + 2;
  for (auto& row : rows) {
    if (!row) continue;
    for (int i = 0; i < row->childCount(); ++i) {
      if (sv::Random::Range(0, visitorChance) == 0) continue;
      sv::GameObject* seated = sv::Templates::Instantiate(visitor.name, row->GetChild(i));
      if (!seated) continue;
      sv::Transform& body = *seated->transform();
      const bool kid = sv::Random::Range(0, 2) == 0;
      body.SetLocalPosition({sv::Random::Range(-randomPos, randomPos), kid ? kidOffset : 0, 0});
      if (kid) body.SetLocalScale(body.localScale() * kidSize);
      visitors_.push_back(&body);
      seats_.push_back(body.localPosition());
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
    for (size_t i = 0; i < visitors_.size(); ++i) {
      if (visitors_[i]) visitors_[i]->SetLocalPosition(seats_[i] + sv::Vector3{0, y, 0});
    }
    co_await sv::WaitForSeconds(1.0f / kSteps);
  }
}

}  // namespace tennis
