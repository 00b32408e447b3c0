/*
 * Holds one golf state object across scene loads.
 */
#include "sports/golf/GolfGameManager.h"

#include "platform/core/GameObject.h"
#include "sports/golf/GolfSingleton.h"

namespace golf {

sv::Ref<GolfGameManager> GolfGameManager::singleton;

void GolfGameManager::Awake() {
  // An instance that Take refuses is not carried over.
  if (GolfSingleton::Take(singleton, *this)) DontDestroyOnLoad(gameObject());
}

void GolfGameManager::OnDestroy() {
  GolfSingleton::Release(singleton, *this);
}

}  // namespace golf
