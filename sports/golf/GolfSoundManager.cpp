/*
 * Turns a result or shot code into a one-shot sound on the shared source; callers reach it through
 * the static `instance`, which Awake claims and OnDestroy gives up.
 */
#include "sports/golf/GolfSoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "sports/golf/GolfSingleton.h"

namespace golf {

sv::Ref<GolfSoundManager> GolfSoundManager::instance;

void GolfSoundManager::Awake() {
  GolfSingleton::Take(instance, *this);
}

void GolfSoundManager::OnDestroy() {
  // Clears the static only if it holds this object, so a discarded duplicate leaves the first one
  // in place.
  GolfSingleton::Release(instance, *this);
}

void GolfSoundManager::PlayFx(FxTypes fxTypes) {
  if (!fxSource) return;
  switch (fxTypes) {
    case FxTypes::GAMEOVERFX:
      fxSource->PlayOneShot(gameOverFx);
      break;
    case FxTypes::GAMECOMPLETEFX:
      fxSource->PlayOneShot(gameCompleteFx);
      break;
    case FxTypes::SHOTFX:
      fxSource->PlayOneShot(shotFx);
      break;
  }
}

}  // namespace golf
