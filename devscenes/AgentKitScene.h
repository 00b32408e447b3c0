#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The agent and behaviour-tree kits at work: the man and the woman of the agent world hand
// work back and forth by messages, and a guard paces by his behaviour tree.
class AgentKitScene {
 public:
  static constexpr const char* kName = "AgentKit";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes
