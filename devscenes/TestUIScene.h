#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// A baseball dialog shown by TestUI as the scene starts: a panel with a title and a button whose
// click logs "ss".
class TestUIScene {
 public:
  static constexpr const char* kName = "DevTestUI";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes
