/*
 * Passes a ball's physics contacts on through static events, so one subscription hears all balls
 * and the first argument tells which one was hit. Touching the floor starts a timer that Update
 * advances; when it runs out, the ball is reset and deactivated.
 */
#include "basketball/suite/court/BallCore.h"

#include "basketball/suite/data/GlobalData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace suite {

sv::Event<BallCore*, const sv::Collision&> BallCore::EventOnHit;
sv::Event<BallCore*, const sv::Collision&> BallCore::EventOnTouch;
sv::Event<BallCore*, sv::Collider&> BallCore::EventOnPass;

void BallCore::Awake() {
  thisBody = gameObject()->GetComponent<sv::Rigidbody>();
  audioSource = gameObject()->GetComponent<sv::AudioSource>();
  // The setting is read here once, so a later change of it does not reach this ball's volume by
  // itself.
  if (audioSource) audioSource->volume = GlobalData::IsAudioOn() ? 1 : 0;
}

void BallCore::OnEnable() { ShowMesh(false); }

void BallCore::Start() {
  ResetBall();
  sv::Debug::Log("Start");
}

void BallCore::Update() {
  if (!dropDown) return;
  delayTimer += sv::Time::deltaTime();
  if (delayTimer <= kFadeSeconds) return;
  // The reset has to come with the deactivation: OnEnable just hides the mesh, so a ball reused
  // with dropDown still set would switch itself off again.
  ResetBall();
  gameObject()->SetActive(false);
}

void BallCore::OnCollisionEnter(const sv::Collision& collision) {
  // The floor is handled before the event goes out, so listeners already find dropDown set and the
  // fire off.
  if (collision.gameObject && collision.gameObject->tag() == "Floor") SetDropDown();
  EventOnHit.Raise(this, collision);
}

void BallCore::OnCollisionStay(const sv::Collision& collision) { EventOnTouch.Raise(this, collision); }

void BallCore::OnTriggerEnter(sv::Collider& other) { EventOnPass.Raise(this, other); }

void BallCore::BallFire(bool on) {
  if (fire) fire->SetActive(on);
}

// The timer is left alone, so further bounces on the floor do not prolong the ball's stay.
void BallCore::SetDropDown() {
  dropDown = true;
  BallFire(false);
}

void BallCore::ResetBall() {
  delayTimer = 0;
  dropDown = false;
}

void BallCore::PlayRandomClip(const std::vector<std::shared_ptr<const sv::AudioClip>>& clips,
                              float volume) {
  if (!audioSource || clips.empty()) return;
  audioSource->PlayOneShot(clips[sv::Random::Range(0, static_cast<int>(clips.size()))], volume);
}

void BallCore::ShowMesh(bool shown) {
  if (mesh) mesh->SetEnabled(shown);
}

}  // namespace suite
