#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class ParticleSystem;
class Text;
}  // namespace sv

namespace hub {

// The card flip, game 5 of the chain: a tapped card turns face up; two with the same name are
// a pair that goes and pays coins, two different ones turn face down again a moment later.
// The fourth pair wins.
class CardRotate : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CardRotate";
  static constexpr int kGame = 5;
  static constexpr const char* kCardTag = "Card";
  static constexpr const char* kLayoutKey = "CardRotate";
  static constexpr int kPairs = 4;
  static constexpr float kPairDelay = 0.5f;
  static constexpr float kMismatchDelay = 1;

  static sv::Ref<CardRotate> instance;

  sv::Ref<sv::GameObject> Currentname;
  sv::Ref<sv::GameObject> firstName;
  sv::Ref<sv::GameObject> secondName;
  std::string objname;
  std::vector<sv::Ref<sv::GameObject>> Cards;  // the layouts
  int cardcount = 6;
  int currentScene = 4;
  sv::Ref<sv::Text> coinsText;
  std::vector<sv::Ref<sv::GameObject>> MyCard;  // one entry per pair still to find
  sv::Ref<sv::ParticleSystem> stars;
  int LevelCount = 0;
  bool myBool = true;  // taps are taken
  sv::Ref<sv::GameObject> TutorialText;
  sv::Ref<sv::GameObject> particlework;

  void Awake() override;
  void Start() override;
  void Update() override;

  void CallLate();
  void CallBack();
  void CallMybool() {}
  void next();

  sv::Vector3 faceUp() const { return {x, y, z}; }
  sv::Vector3 faceDown() const { return {x - 180, y, z}; }
  const sv::MethodTable& Methods() const override;

 private:
  void Turn(sv::GameObject& card);

  float x = 180;
  float y = -90;
  float z = -180;
  int clickcount = 0;
};

}  // namespace hub
