#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioSource;
class Rigidbody;
}  // namespace sv

namespace arcade {

// One ball of the rack: it scores on leaving the net's lower trigger after passing the upper
// one, 3 points while it has not touched the ring since its last basket and 2 otherwise; a
// floor touch makes it pickable again.
class Arcade_BSKBall : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKBall";
  static constexpr const char* kTag = "Basketball";
  // Raised with the points of a basket (2 or 3), by any ball.
  static sv::Event<int> OnBallIn;
  static sv::Event<> OnFail;

  bool thrown = false;
  bool floored = false;
  bool passed1 = false;
  bool passed2 = false;
  bool failed = false;
  bool goaled = false;
  bool clear = true;  // no ring touch since the last basket
  bool isReady = false;
  sv::Ref<sv::GameObject> ring;
  sv::Ref<sv::AudioSource> ringAudio;
  sv::Ref<sv::Rigidbody> ringBody;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(sv::Collider& other) override;
  void OnTriggerStay(sv::Collider& other) override;
  void OnTriggerExit(sv::Collider& other) override;
  void OnCollisionEnter(const sv::Collision& collision) override;
  void OnCollisionStay(const sv::Collision& collision) override;

  void SetBallIn(int score);
  void SetFailed();
  // The ball is in flight: it cannot be picked until it touches the floor.
  void shoot();
  bool IsShooting() const { return isShooting; }
  void ResetBall();

 private:
  bool isShooting = false;
};

}  // namespace arcade
