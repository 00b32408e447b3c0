#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
class AudioSource;
class Collider;
class MeshRenderer;
class Rigidbody;
struct Collision;
}  // namespace sv

namespace suite {

// A ball of the suite: relays its contacts to the shooters, hides its mesh whenever it is
// activated (the thrower holds it until the launch shows it), and fades out 2 s after it first
// touches the floor, returning itself to its shooter's pool.
class BallCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BallCore";
  static constexpr float kFadeSeconds = 2;
  static sv::Event<BallCore*, const sv::Collision&> EventOnHit;
  static sv::Event<BallCore*, const sv::Collision&> EventOnTouch;
  static sv::Event<BallCore*, sv::Collider&> EventOnPass;

  sv::Ref<sv::GameObject> fire;
  sv::Ref<sv::MeshRenderer> mesh;
  float delayTimer = 0;
  bool dropDown = false;
  sv::Ref<sv::Rigidbody> thisBody;
  sv::Ref<sv::AudioSource> audioSource;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const sv::Collision& collision) override;
  void OnCollisionStay(const sv::Collision& collision) override;
  void OnTriggerEnter(sv::Collider& other) override;

  void BallFire(bool on);
  void SetDropDown();
  void ResetBall();
  void ShowMesh(bool shown);
  // One clip of the array, chosen at random, once on the ball's own source.
  void PlayRandomClip(const std::vector<std::shared_ptr<const sv::AudioClip>>& clips, float volume);
};

}  // namespace suite
