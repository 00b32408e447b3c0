/*
 * Get hands out the one services object and builds it on first use, adding parts in an order that
 * matters: the audio source, then this component, then the services.
 */
#include "basketball/arcade/Arcade_Global.h"

#include "basketball/arcade/Arcade_BSKBmgController.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace arcade {

sv::Ref<Arcade_Global> Arcade_Global::instance;

Arcade_Global& Arcade_Global::Get() {
  if (instance) return *instance;
  sv::GameObject& global = *sv::GameObject::Create(kName);
  DontDestroyOnLoad(&global);
  global.AddComponent<sv::AudioSource>()->playOnAwake = false;
  // Set before the remaining services are added, so a call of Get made while they are being added
  // finds this object instead of creating a second one.
  instance = global.AddComponent<Arcade_Global>();
  global.AddComponent<Arcade_BSKBmgController>();
  global.AddComponent<Arcade_BSKSoundController>();
  global.AddComponent<Arcade_BSKGameConfig>();
  return *instance;
}

void Arcade_Global::Awake() { instance = this; }
void Arcade_Global::Start() { sv::Debug::Log("Start"); }
void Arcade_Global::DoSomeThings() { sv::Debug::Log("DoSomeThings"); }

}  // namespace arcade
