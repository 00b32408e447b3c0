#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Cloth.h"

namespace sv {
class GameObject;
}

namespace arcade {

class Arcade_BSKBall;
class Arcade_Player;

// The hold-to-shoot thrower: four balls in a rack; a ball that has come to rest against the
// front wall waits at the shooter; holding the shoot button charges the power, the ball takes
// a slot of the net, and the figure throws it with power × throwForce when its throw reaches
// the release.
class Arcade_BSKShooter : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKShooter";
  static constexpr int kRackBalls = 4;
  static sv::Ref<Arcade_BSKShooter> shooter;

  sv::Ref<sv::Cloth> net;
  int clothSphereColliderPairNum = 10;
  std::vector<sv::ClothSphereColliderPair> colPair;
  sv::Template ballTemplate;
  std::vector<sv::Ref<Arcade_BSKBall>> balls;
  sv::Ref<Arcade_BSKBall> currentBall;
  sv::Ref<Arcade_Player> player;
  float power = 2.5f;
  float minPower = 2;
  float maxPower = 2.8f;
  float poseTime = 0.36f;  // seconds from minPower to maxPower
  sv::Vector3 throwForce{0, 1, 1};
  bool shootStart = false;
  float depth = 0;

  void Start() override;
  void Update() override;

  void shootBtnClickStart();
  void shootBtnClickEnd();
  void shootBtnClickCancel() {}
  // Throws the waiting ball straight and counts it as a throw of the stage.
  void shoot();
  static sv::Quaternion GetRandomRot();

 private:
  void MakeRack();
};

}  // namespace arcade
