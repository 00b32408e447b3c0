/*
 * Follows a ball from throw to result by flags that the physics callbacks set. The net's two
 * triggers lead through passed1 and passed2 to a basket; a second floor touch, the dead zone,
 * falling asleep or hanging low and slow leads to SetFailed. Results leave through static events,
 * so one subscription hears all balls. ResetBall readies the flags for the next throw.
 */
#include "basketball/arcade/Arcade_BSKBall.h"

#include <cmath>

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace arcade {
namespace {

const std::string& NameOf(const sv::Collider& c) { return c.gameObject()->name(); }

bool Touches(const sv::Collision& collision, std::string_view tag) {
  const sv::Collider* other = collision.collider.get();
  return other && other->CompareTag(tag);
}

}  // namespace

sv::Event<int> Arcade_BSKBall::OnBallIn;
sv::Event<> Arcade_BSKBall::OnFail;

void Arcade_BSKBall::Awake() {
  ring = sv::GameObject::FindWithTag("ring");
  if (!ring) return;
  ringAudio = ring->GetComponent<sv::AudioSource>();
  ringBody = ring->GetComponent<sv::Rigidbody>();
}

// The skin is fetched here and not in Awake, so that the config's own Awake has set s_Instance.
// Without a config or a skin the ball keeps the material it has.
void Arcade_BSKBall::Start() {
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  sv::Renderer* renderer = GetComponent<sv::Renderer>();
  if (config && renderer) {
    if (sv::MaterialPtr skin = config->GetBallMaterial()) renderer->SetSharedMaterial(skin);
  }
}

void Arcade_BSKBall::Update() {
  if (!thrown) return;
  sv::Rigidbody* body = GetComponent<sv::Rigidbody>();
  if (body && body->IsSleeping() && !failed) SetFailed();
}

void Arcade_BSKBall::OnTriggerEnter(sv::Collider& other) {
  // A ball rising through the net meets trigger2 first; passed2 then keeps trigger1 from setting
  // passed1, so falling back down does not score.
  if (NameOf(other) == "trigger1" && !passed2) passed1 = true;
  if (NameOf(other) == "trigger2") passed2 = true;
  if (other.CompareTag("deadZone")) SetFailed();
}

void Arcade_BSKBall::OnTriggerStay(sv::Collider& other) {
  if (!thrown || NameOf(other) != "PlayZone" || goaled || passed2) return;
  sv::Rigidbody* body = GetComponent<sv::Rigidbody>();
  const float ringHeight = ring ? ring->transform()->position().y : 0;
  // Too low and slow to score any more: with the ring at height 5, the ball is below 3 and moves
  // up or down at less than 3.
  if (body && std::abs(body->velocity().y) < 3 && transform()->position().y < ringHeight - 2) {
    SetFailed();
  }
}

void Arcade_BSKBall::OnTriggerExit(sv::Collider& other) {
  if (NameOf(other) != "trigger2" || !passed1) return;
  passed1 = false;
  passed2 = false;
  if (clear) {
    SetBallIn(3);
  } else {
    SetBallIn(2);
    clear = true;
  }
}

void Arcade_BSKBall::OnCollisionEnter(const sv::Collision& collision) {
  if (Touches(collision, "ring")) clear = false;
  if (Touches(collision, "floor")) {
    isShooting = false;
    // The first bounce is allowed; the second counts as a miss.
    if (floored) SetFailed();
    else floored = true;
  }
}

void Arcade_BSKBall::OnCollisionStay(const sv::Collision& collision) {
  const sv::Collider* other = collision.collider.get();
  if (other && NameOf(*other) == "wall_front") isReady = true;
}

void Arcade_BSKBall::SetBallIn(int score) { OnBallIn.Raise(score); }

void Arcade_BSKBall::SetFailed() {
  // failed stays set until ResetBall, so several causes in one throw raise OnFail once.
  if (failed || goaled) return;
  failed = true;
  OnFail.Raise();
}

void Arcade_BSKBall::shoot() {
  isShooting = true;
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  if (sv::AudioSource* source = GetComponent<sv::AudioSource>()) {
    source->volume = config && config->IsAudioOn() ? 1.0f : 0.0f;
  }
}

void Arcade_BSKBall::ResetBall() {
  // isShooting is left out, because a floor touch is what ends the flight.
  thrown = floored = passed1 = passed2 = failed = goaled = false;
  clear = true;
}

}  // namespace arcade
