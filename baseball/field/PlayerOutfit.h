#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace sv {
class GameObject;
class Transform;
}  // namespace sv

namespace baseball {

class PlayerModelInfo;
struct OutfitPlacement;

// What a figure wears: its body model, the hat (cap, helmet or catcher's mask), the glove and
// the two numbers, each placed on the model's attach points; re-dressing them in a kit, and
// the skin shade of the player the figure stands for. Every figure of the field carries one.
class PlayerOutfit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PlayerOutfit";

  sv::Ref<PlayerModelInfo> ModelInfo;
  // The body model's hand point, where the figure carries the ball.
  sv::Ref<sv::Transform> BallCarryingPoint;
  sv::Ref<sv::GameObject> hatInstance, gloveInstance, smallNumInstance, bigNumInstance;

  // Puts the model under the figure at its origin, then re-hangs the parts on it.
  void SetBodyType(PlayerModelInfo& playerModelInfo);
  // Takes the model's carrying point; the hat and glove re-hung on the model.
  void UpdateAccessories();
  void SetGlove(sv::GameObject& glove);
  void SetLeftGlove();
  void SetRightGlove();
  void SetHat(sv::GameObject& hat);
  void SetCap(sv::GameObject& hat) { SetHat(hat); }
  void SetCatcherHat(sv::GameObject& hat);
  void SetNum(sv::GameObject& bigNum, sv::GameObject& smallNum);
  // The hat (not the catcher's mask, and only when there is one) in `cap`, the body in
  // `uniform`, both numbers in `small`. A kit material that is missing leaves that part as is.
  void ChangeMaterial(const sv::MaterialPtr& cap, const sv::MaterialPtr& uniform,
                      const sv::MaterialPtr& small, bool isCatcher);
  // 0.8 of the darker skin for a player whose row says so, else none (also for an unknown id).
  void SetSkinColor(int id);
  float SkinShade() const;
  // Dresses the body in the uniform: jersey and socks.
  void SetUniform(const sv::MaterialPtr& uniform);

 private:
  void Hang(sv::GameObject* part, sv::Transform* at, const OutfitPlacement& place);
};

// Sets the material of every renderer in the object and below it.
void PaintAll(sv::GameObject* object, const sv::MaterialPtr& material);

}  // namespace baseball
