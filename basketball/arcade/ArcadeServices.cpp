#include "basketball/arcade/ArcadeServices.h"

#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeVideoHost.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace arcade {

void ArcadeServices::Add() {
  sv::GameObject::Create("GameConfig")->AddComponent<Arcade_BSKGameConfig>()->ballMaterials =
      ArcadeCourt::BallSkins();
  sv::GameObject::Create("Arcade_GameSDKManager")->AddComponent<Arcade_GameSDKManager>();
  sv::GameObject::Create("HostStandIn")->AddComponent<ArcadeVideoHost>();
  sv::GameObject& sound = *sv::GameObject::Create("SoundController");
  sound.AddComponent<sv::AudioSource>()->playOnAwake = false;
  auto& effects = *sound.AddComponent<Arcade_BSKSoundController>();
  effects.button = sv::AudioClip::Load("Sound/ArcadeButtonClick");
  effects.getCoins = sv::AudioClip::Load("Sound/ArcadeGetCoinsChime");
}

}  // namespace arcade
