/*
 * Runs one pumping attempt from button events and frame steps. Pressing sets PumpBool, Update
 * turns it into air and a change of the ball's shape, and either a release or a full gauge settles
 * the result. From then on decided_ blocks a second outcome, and the result panel follows through
 * a delayed call by name. Ballcount, set in OnEnable, picks the entry in both Balls and Burst, so
 * the two lists must keep the same order.
 */
#include "hub/ballpump/BallPumpManager.h"

#include <string>

#include "hub/CasualProgress.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

const sv::Vector3 kBurstScale{1.1f, 1.25f, 1.15f};
const sv::Vector3 kSwollen{1.7f, 1.75f, 1.85f};
// The third ball is long, so it swells mostly along its length.
constexpr int kLongBall = 2;
const sv::Vector3 kLongSwollen{1.1f, 1.25f, 1.79f};

void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

sv::Ref<BallPumpManager> BallPumpManager::instance;

void BallPumpManager::Awake() { instance = this; }

void BallPumpManager::OnEnable() {
  sv::Debug::Log(std::to_string(sv::Prefs::GetInt(kBallKey, 0)));
  // The time scale is global and also stretches the delay before a panel: at 0.5, one second of
  // game time takes two real ones.
  sv::Time::SetTimeScale(kPumpingTimeScale);
  Ballcount = CasualProgress::Layout(kBallKey, static_cast<int>(Balls.size()));
  if (CoinText) CoinText->SetText(std::to_string(CasualProgress::Coins()));
  // Read before the key is written below, so the first visit keeps its tutorial and later ones go
  // straight to the pump.
  if (sv::Prefs::GetInt(kFirstRunKey, 0) == 1) {
    Show(TutorialCanvas.get(), false);
    Show(MainPump.get(), true);
    sv::Debug::Log("yes");
  }
  sv::Prefs::SetInt(kFirstRunKey, 1);
}

// The slow motion is this game's own: it ends with the game, whatever scene comes next.
void BallPumpManager::OnDisable() { sv::Time::SetTimeScale(1); }

void BallPumpManager::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  BlendCount = 100;
  // Shown before the search by tag, because the balls start hidden and each one's mesh carries the
  // same tag.
  Show(Shown(Balls), true);
  sv::GameObject* ball = sv::GameObject::FindWithTag(kBallTag);
  BlendBall = ball ? ball->GetComponent<sv::SkinnedMeshRenderer>() : nullptr;
}

void BallPumpManager::Update() {
  // Runs even after the result is settled, so that a cleared PumpBool still stops the pump's
  // animation and sound.
  RunPump(PumpBool);
  if (decided_) return;
  if (Gauge() >= kTop) {
    // Held on to the top.
    PumpBool = false;
    BurstBall();
    sv::Time::SetTimeScale(1);
    Invoke("Bursted", kResultDelay);
    sv::Haptics::Vibrate();
  } else if (Gauge() > kSwellAbove) {
    Swell();
  }
}

void BallPumpManager::PumpbuttonDown() {
  if (decided_) return;
  sv::Haptics::HeavyImpact();
  PumpBool = true;
  Show(TutorialText.get(), false);
}

// From an empty gauge at 5.2 a frame, 27 frames reach 140.4 and 32 reach 166.4, so releases in
// that span win, while 33 frames reach 171.6 and burst the ball. A release below the window
// decides nothing: the air stays in and the player can press again.
void BallPumpManager::PumpbuttonUp() {
  const float gauge = Gauge();
  if (!decided_ && gauge > kWinAbove && gauge < kBurstAbove) {
    decided_ = true;
    if (star) star->Play();
    Show(particlework.get(), true);
    HidePumpButton();
    Invoke("Bursting", kResultDelay);
    sv::Haptics::HeavyImpact();
  } else if (!decided_ && gauge > kBurstAbove) {
    BurstBall();
    HidePumpButton();
    Invoke("Bursted", kResultDelay);
  }
  PumpBool = false;
}

// Despite its name this is the winning end, called after the delay that PumpbuttonUp sets.
void BallPumpManager::Bursting() {
  HidePumpButton();
  ChainResult::ShowWon();
}

void BallPumpManager::Bursted() {
  if (Airslide) Airslide->SetValue(0);
  Show(Shown(Burst), false);
  HidePumpButton();
  ChainResult::ShowFailed();
}

// Called by an event in the pump's stroke clip, at the bottom of the stroke, to start the ball's
// own animation.
void BallPumpManager::Down() {
  sv::GameObject* ball = Shown(Balls);
  sv::Animator* animator = ball ? ball->GetComponent<sv::Animator>() : nullptr;
  if (animator) animator->SetEnabled(true);
}

void BallPumpManager::next() {
  CasualProgress::AddCoins(kCoinsForWin);
  Ballcount += 1;
  // currentScene is one below this scene's index, so adding 2 gives the scene after this one.
  sv::SceneManager::LoadScene(currentScene + 2);
  CasualProgress::AdvanceLayout(kBallKey, static_cast<int>(Balls.size()));
}

// Plays this scene again: `currentScene` is the scene before this one.
void BallPumpManager::Retry() { sv::SceneManager::LoadScene(currentScene + 1); }

float BallPumpManager::Gauge() const { return Airslide ? Airslide->value() : 0; }

void BallPumpManager::RunPump(bool pumping) {
  if (Pump) Pump->SetEnabled(pumping);
  // Acts only when the sound's state differs from the pump's; calling Play on each frame would
  // keep starting it over.
  if (PumpSound && pumping != PumpSound->isPlaying()) {
    pumping ? PumpSound->Play() : PumpSound->Stop();
  }
  if (!pumping) return;
  Show(TutorialCanvas.get(), false);
  Show(MainPump.get(), true);
  // Goes below zero on purpose: 29 frames bring 100 down to -1.5, and negative weights swell the
  // ball beyond round.
  BlendCount -= kDeflatePerFrame;
  if (Airslide) Airslide->SetValue(Gauge() + kAirPerFrame);
  if (BlendBall) BlendBall->SetBlendShapeWeight(0, BlendCount);
}

// The attempt is lost from here: the ball gives way to its burst pieces.
void BallPumpManager::BurstBall() {
  decided_ = true;
  // A swell still running would go on changing the scale that is set below.
  swell_.Kill();
  Show(Shown(Balls), false);
  Show(Shown(Burst), true);
  if (sv::Transform* ball = BallTransform()) ball->SetLocalScale(kBurstScale);
}

void BallPumpManager::Swell() {
  sv::Transform* ball = BallTransform();
  if (!ball) return;
  // Update calls this on each undecided frame above kSwellAbove, so without the kill tweens would
  // pile up on one transform.
  swell_.Kill();
  swell_ =
      sv::Tweens::Scale(*ball, Ballcount == kLongBall ? kLongSwollen : kSwollen, kSwellSeconds);
}

sv::Transform* BallPumpManager::BallTransform() const {
  return BlendBall ? BlendBall->transform() : nullptr;
}

sv::GameObject* BallPumpManager::Shown(const std::vector<sv::Ref<sv::GameObject>>& set) const {
  // A negative Ballcount turns into a huge unsigned value, so the single comparison rejects both
  // ends and yields null, which Show ignores.
  const auto index = static_cast<size_t>(Ballcount);
  return index < set.size() ? set[index].get() : nullptr;
}

void BallPumpManager::HidePumpButton() {
  if (PumpButton) PumpButton->gameObject()->SetActive(false);
}

// The delayed calls, button triggers and clip event refer to these methods by string, so a renamed
// entry has to change there too.
const sv::MethodTable& BallPumpManager::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<BallPumpManager>()
                                           .Add("PumpbuttonDown", &BallPumpManager::PumpbuttonDown)
                                           .Add("PumpbuttonUp", &BallPumpManager::PumpbuttonUp)
                                           .Add("Bursting", &BallPumpManager::Bursting)
                                           .Add("Bursted", &BallPumpManager::Bursted)
                                           .Add("Down", &BallPumpManager::Down)
                                           .Add("next", &BallPumpManager::next)
                                           .Add("Retry", &BallPumpManager::Retry);
  return table;
}

}  // namespace hub
