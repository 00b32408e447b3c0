#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Transform;
}  // namespace sv

namespace arcade {

class Arcade_BallGridItem;
class Arcade_PageView;

// The store's balls, one grid item each for ids 1 to kBalls, six to a page; the ball in use
// starts selected. A ball without a row in the ball table logs and gets no visible item.
class Arcade_StorePageManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_StorePageManager";
  static constexpr int kBalls = 20;
  static constexpr int kPerPage = 6;
  static sv::Ref<Arcade_StorePageManager> s_instance;

  sv::Ref<Arcade_PageView> pageView;
  // Makes an empty page under the parent (the page template).
  std::function<sv::GameObject&(sv::Transform&)> defPage;
  // Makes an empty grid item (the item template).
  std::function<sv::GameObject&()> gridItem;
  std::vector<sv::Ref<Arcade_BallGridItem>> ballList;
  int currentInuseBall = 1;

  void Awake() override;
  void Start() override;
  void SelectBall(int id);
  void SetBallInuse(int id);
  Arcade_BallGridItem* Item(int id) const;
};

}  // namespace arcade
