#pragma once
#include <string_view>

#include "basketball/arcade/BallConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Image;
class Text;
}  // namespace sv

namespace arcade {

// One ball of the store: its picture, its price badge (the buy button) while it is not owned,
// then its use button, or the in-use badge for the ball in play, and a frame while selected.
class Arcade_BallGridItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BallGridItem";

  sv::Ref<sv::Image> ballImage;
  sv::Ref<sv::GameObject> coinImage;
  sv::Ref<sv::GameObject> useImage;
  sv::Ref<sv::GameObject> inuseImage;
  sv::Ref<sv::GameObject> selectImage;
  sv::Ref<sv::Text> coinText;
  bool isInUsing = false;
  BallConfig itemData;

  void initGrid(const BallConfig& data);
  void BuyBall();
  void UseBall();
  void SetInUse(bool isUse);
  void SetSelect(bool isSelect);
  // A click on the item: it becomes the selected ball and the preview takes its skin.
  void OnClick();
  int GetId() const { return itemData.id; }

  const sv::MethodTable& Methods() const override;

 private:
  bool Owned() const;
};

}  // namespace arcade
