#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace soccer {

// The defensive wall: figures drawn at random from a pool, standing in front of the ball across
// its line to the near post when a wall is wanted.
class Wall : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Wall";
  static sv::Ref<Wall> share;

  std::vector<sv::Ref<sv::GameObject>> _bodiesEditor;  // the pool
  std::vector<sv::Ref<sv::GameObject>> _bodies;        // standing now
  sv::Ref<sv::Transform> _poleLeft, _poleRight;

  bool IsWall() const { return _isWall; }
  void SetIsWall(bool wall);
  void setWall(const sv::Vector3& ballPosition);
  // Shows or hides every figure without changing whether a wall is wanted.
  void SetActiveWall(bool active);

  void Awake() override;

 private:
  bool _isWall = false;
};

}  // namespace soccer
