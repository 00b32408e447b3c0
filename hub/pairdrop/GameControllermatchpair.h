#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animator;
class BoxCollider;
class ParticleSystem;
}  // namespace sv

namespace hub {

// One of the pair drop's two zones, told apart by their object's name. The drop zone pairs the
// items dropped into it: the second item of a pair makes a match, any other item is sent back
// where it came from. The collector removes whatever reaches it, and the level is won when
// the last pair has gone.
class GameControllermatchpair : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameControllermatchpair";
  static constexpr const char* kDropZone = "GameController1";
  static constexpr const char* kCollector = "GameController2";
  static constexpr const char* kItemTag = "PairMatchItem";
  static constexpr float kSuccessDelay = 0.01f;

  sv::Ref<sv::Animator> imgMove;
  sv::Ref<sv::ParticleSystem> StarParticle_1;
  sv::Ref<sv::ParticleSystem> StarParticle_2;
  sv::Ref<sv::ParticleSystem> StarParticle_3;
  sv::Ref<sv::ParticleSystem> StarParticle_4;
  sv::Ref<sv::ParticleSystem> StarParticle_5;
  sv::Ref<sv::GameObject> ImgRun;
  sv::Ref<sv::BoxCollider> boxCollider;
  bool isFinish = true;  // the zone accepts a match
  sv::Ref<sv::GameObject> UpWall;
  sv::Ref<sv::GameObject> ClickBlocker;

  void OnCollisionEnter(const sv::Collision& collision) override;
  void OnCollisionStay(const sv::Collision& collision) override;
  void OnCollisionExit(const sv::Collision& collision) override;

  void DelayForSomeTime();
  void UpwallOn();
  void EnableCollider();
  void stopAnim();
  const sv::MethodTable& Methods() const override;

 private:
  bool IsDropZone() const;
  void ItemDropped(sv::GameObject& item);
  void Match(sv::GameObject& item, bool carryAway);
  void Refuse(sv::GameObject& item);
  void Collect(sv::GameObject& object);
};

}  // namespace hub
