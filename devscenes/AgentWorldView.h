#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "kits/bevtree/BevTree.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animation;
class TextMesh;
class Transform;
}  // namespace sv

namespace kits {
class BaseWorld;
}

namespace devscenes {

// What the guard's behaviour tree reads and moves.
struct Guard {
  sv::Ref<sv::Transform> body;
  sv::Ref<sv::Animation> clips;
  bool manSleeps = false;
  std::string doing;
};

// Runs the agent kit's demonstration world every frame and shows it: the man and the woman
// play a clip for the state they are in, with the state and its meter written above them. A
// guard beside them runs a behaviour tree: he paces up and down, and stands still while the
// man sleeps.
class AgentWorldView : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AgentWorldView";

  sv::Ref<sv::Animation> man, women;
  sv::Ref<sv::TextMesh> manLabel, womenLabel, guardLabel;
  Guard guard;

  AgentWorldView();
  ~AgentWorldView() override;
  void Start() override;
  void Update() override;

  const std::string& ManState() const { return manState; }
  const std::string& WomenState() const { return womenState; }

 private:
  void Show();

  std::unique_ptr<kits::BaseWorld> world;
  std::unique_ptr<kits::CBehaviorTree::BevTree<Guard>> tree;
  std::string manState, womenState;
};

}  // namespace devscenes
