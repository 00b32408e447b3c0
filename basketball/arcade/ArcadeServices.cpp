/*
 * Creates the helper objects an arcade scene needs beside its court and screens. Add makes fresh
 * ones for each scene it is called in, except the music player, which it makes only when no object
 * of that name is found.
 */
#include "basketball/arcade/ArcadeServices.h"

#include <string>

#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeVideoHost.h"
#include "hub/AdsController.h"
#include "basketball/arcade/Arcade_BSKBmgController.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace arcade {
namespace {

// The clip names end in 1 to this number, so raising it needs a further numbered clip.
constexpr int kWoofs = 3;

// Play-on-awake is turned off so that the source stays silent until something starts it.
sv::AudioSource& Source(sv::GameObject& object) {
  auto& source = *object.AddComponent<sv::AudioSource>();
  source.playOnAwake = false;
  return source;
}

void Effects() {
  sv::GameObject& sound = *sv::GameObject::Create("SoundController");
  Source(sound);
  auto& effects = *sound.AddComponent<Arcade_BSKSoundController>();
  effects.button = sv::AudioClip::Load("Sound/ArcadeButtonClick");
  effects.getCoins = sv::AudioClip::Load("Sound/ArcadeGetCoinsChime");
  for (int i = 1; i <= kWoofs; ++i) {
    effects.ballWoofs.push_back(sv::AudioClip::Load("Sound/ArcadeBallSwing" + std::to_string(i)));
  }
}

}  // namespace

void ArcadeServices::Add() {
  sv::GameObject::Create("GameConfig")->AddComponent<Arcade_BSKGameConfig>()->ballMaterials =
      ArcadeCourt::BallSkins();
  sv::GameObject::Create("Arcade_GameSDKManager")->AddComponent<Arcade_GameSDKManager>();
  sv::GameObject::Create("HostStandIn")->AddComponent<ArcadeVideoHost>();
  // The videos the stand-in plays; the first copy of the run stays, a later one goes.
  sv::GameObject::Create("AdsController")->AddComponent<hub::AdsController>();
  Effects();
  // The boot screen makes its player before it calls Add, so the search finds that one and no
  // second tune starts.
  if (!sv::GameObject::Find(kMusicName)) Music();
}

sv::GameObject& ArcadeServices::Music() {
  sv::GameObject& music = *sv::GameObject::Create(kMusicName);
  Source(music);
  auto& player = *music.AddComponent<Arcade_BSKBmgController>();
  // The order matters to code that picks by index: 0 is the menu tune, 1 the stage tune.
  player.bmgClips = {sv::AudioClip::Load("Music/ArcadeMenuBgm"),
                     sv::AudioClip::Load("Music/ArcadeGameBgm")};
  return music;
}

}  // namespace arcade
