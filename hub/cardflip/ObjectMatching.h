#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class ParticleSystem;
class Rigidbody;
class Text;
}  // namespace sv

namespace hub {

// The pair pick, a scene of its own: the first tapped item moves beside the basket, a tapped
// twin joins it, and the basket opens to swallow the pair, which pays coins; an item of another
// kind is ignored. The fourth pair wins.
class ObjectMatching : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ObjectMatching";
  static constexpr const char* kItemTag = "Garbage";
  static constexpr const char* kTween = "start";
  static constexpr const char* kLayoutKey = "ObjectMatching";
  static constexpr int kPairs = 4;
  static constexpr float kMatchDelay = 1.5f;
  static constexpr float kRecallDelay = 1;

  static sv::Ref<ObjectMatching> instance;

  sv::Ref<sv::GameObject> Currentname;
  sv::Ref<sv::GameObject> firstName;
  sv::Ref<sv::GameObject> secondName;
  std::string objname;
  std::vector<sv::Ref<sv::GameObject>> Items;  // one entry per pair still to find
  sv::Ref<sv::Rigidbody> Rigi1;
  sv::Ref<sv::Rigidbody> Rigi2;
  sv::Ref<sv::GameObject> Basket;
  sv::Ref<sv::GameObject> leftPlace;
  sv::Ref<sv::GameObject> rightPlace;
  bool myBool = false;  // taps are taken
  int currentScene = 2;
  std::vector<sv::Ref<sv::GameObject>> Levels;
  int LevelCount = 0;
  sv::Ref<sv::ParticleSystem> stars;
  sv::Ref<sv::Text> coinsText;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Matched();
  void MatchRecall();
  void Next();
  const sv::MethodTable& Methods() const override;

 private:
  void Pick(sv::GameObject& item);
  // Whether the basket and its two places let things fall through.
  void OpenFloor(bool open);

  int clickcount = 0;
};

}  // namespace hub
