#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class GameObject;
class Text;
class Transform;
}  // namespace sv

namespace tennis {

// The character shop: every user figure stands in a row along x; a swipe or the arrow buttons
// glide the camera from one to the next; a figure is bought with diamonds and chosen to play.
// Figures 0 to 3 are free; "Unlocked" + index marks a bought one.
class PlayerShop : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PlayerShop";
  static constexpr const char* kSceneName = "Player shop";
  static constexpr int kFreeFigures = 4;

  struct Character {
    std::string name;
    int price = 0;
  };

  std::vector<Character> characters;
  sv::Ref<sv::Text> nameLabel, priceLabel, diamonds;
  float dist = 3;
  float maxDragTime = 0.5f;
  float dragDistance = 60;
  sv::Ref<sv::Transform> cameraHolder;
  float transitionSpeed = 12;
  sv::Ref<sv::GameObject> rightButton, leftButton, unlockButton, selectButton;

  float startPos = 0, startTime = 0;
  bool canSwitch = false;
  int current = 0;
  sv::Vector3 camTarget;
  int mannequinCount = 0;

  static bool Available(int figure);

  void Start() override;
  void Update() override;
  void ChangeCharacter(bool left);
  // Buys the shown figure when the wallet holds its price, and makes it the user's.
  void Unlock();
  // Makes the shown figure the user's and goes home; a figure not yet bought cannot be chosen.
  void Select();
  void UpdateCamera();
  void UpdateDiamondsLabel();
  void Next() { ChangeCharacter(true); }
  void Previous() { ChangeCharacter(false); }

  const sv::MethodTable& Methods() const override;

 private:
  void Swipe();
};

}  // namespace tennis
