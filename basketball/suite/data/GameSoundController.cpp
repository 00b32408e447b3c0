/*
 * Loads the suite's sound effects and plays them through one audio source on the component's own
 * object. Awake finds or adds that source and publishes the instance in share; Start then sets its
 * volume from the stored sound switch. Play methods stay silent for clips that have not been
 * filled, which LoadDefaultClips does.
 */
#include "basketball/suite/data/GameSoundController.h"

#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace suite {
namespace {

Clip Sound(const std::string& name) { return sv::AudioClip::Load("Suite/" + name); }

// Numbers the names from 0, so Sounds("Jump", 2) loads Suite/Jump0 and Suite/Jump1.
std::vector<Clip> Sounds(const std::string& name, int count) {
  std::vector<Clip> clips;
  for (int i = 0; i < count; ++i) clips.push_back(Sound(name + std::to_string(i)));
  return clips;
}

}  // namespace

sv::Ref<GameSoundController> GameSoundController::share;

void GameSoundController::Awake() {
  share = this;
  thisAudio = gameObject()->GetComponent<sv::AudioSource>();
  if (!thisAudio) thisAudio = gameObject()->AddComponent<sv::AudioSource>();
}

void GameSoundController::Start() {
  if (thisAudio) thisAudio->volume = GlobalData::IsAudioOn() ? 1 : 0;
}

void GameSoundController::Resume() {
  if (thisAudio) thisAudio->volume = 1;
}

// Only the volume drops: the source is not stopped and the stored switch keeps its value.
void GameSoundController::Pause() {
  if (thisAudio) thisAudio->volume = 0;
}

// An idle source returns early, so clip and loop are reset only when something was playing.
void GameSoundController::Stop() {
  if (!thisAudio || !thisAudio->isPlaying()) return;
  thisAudio->Stop();
  thisAudio->clip = nullptr;
  thisAudio->loop = false;
}

void GameSoundController::Play(const Clip& clip) {
  if (thisAudio && clip) thisAudio->PlayOneShot(clip);
}

void GameSoundController::Play(const std::vector<Clip>& clips, int i) {
  if (i >= 0 && i < static_cast<int>(clips.size())) Play(clips[i]);
}

void GameSoundController::LoadDefaultClips() {
  ballImpactFloor = Sounds("BallHitFloor", 2);
  ballImpactNet = Sounds("NetSwish", 2);
  ballImpactRing = Sounds("RingHit", 2);
  ballImpactHoop = Sounds("BoardHit", 2);
  cheers = Sounds("CrowdCheer", 4);
  finding = Sounds("Finding", 2);
  jump = Sounds("Jump", 2);
  button = Sound("ButtonClick");
  countDown = Sound("CountDown");
  victory = Sound("VictoryTune");
  defeat = Sound("DefeatTune");
  fightBegin = Sound("FightBegin");
  timeOut = Sound("TimeOutHorn");
  hoopBonus = Sound("HoopBonus");
  shootBall = Sound("ShootBallKick");
  comboFire = Sound("ComboFire");
  getCoin = Sound("GetCoin");
  rest = Sound("Rest");
  slide = Sound("SlideClick");
  timeAlert = Sound("TimeAlert");
}

}  // namespace suite
