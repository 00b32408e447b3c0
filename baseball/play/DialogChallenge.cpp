/*
 * Shows the start panel for a set time when the scene begins, and on next() stores the following
 * level and loads the following scene.
 */
#include "baseball/play/DialogChallenge.h"

#include <algorithm>

#include "baseball/play/HitChallenge.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

namespace baseball {
namespace {

// Activating a parent leaves each child's own flag as it was, so the walk also turns on children
// that were switched off one by one.
void ShowWithChildren(sv::GameObject& object) {
  object.SetActive(true);
  for (sv::Transform* child : object.transform()->children())
    ShowWithChildren(*child->gameObject());
}

}  // namespace

void DialogChallenge::Awake() { instance = this; }

void DialogChallenge::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  if (dialogStart) {
    ShowWithChildren(*dialogStart);
    // Invoke finds its target by this string, so it has to match the entry in Methods().
    Invoke("HideStart", kStartShown);
  }
}

void DialogChallenge::HideStart() {
  if (dialogStart) dialogStart->SetActive(false);
}

void DialogChallenge::next() {
  sv::Time::SetTimeScale(1);
  // An unset key reads as level 0. Clamping before adding one keeps the stored number from passing
  // kMaxLevel + 1, however often the last level is replayed.
  const int level =
      std::min(sv::Prefs::GetInt(HitChallenge::kLevelKey, 0), HitChallenge::kMaxLevel);
  sv::Prefs::SetInt(HitChallenge::kLevelKey, level + 1);
  // currentScene is the build index less one, so a scene at build index 5 holds 4 and loads 6.
  sv::SceneManager::LoadScene(currentScene + 2);
}

const sv::MethodTable& DialogChallenge::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogChallenge>()
                                           .Add("next", &DialogChallenge::next)
                                           .Add("HideStart", &DialogChallenge::HideStart);
  return table;
}

}  // namespace baseball
