#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "basketball/suite/data/MenuType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// Switches the suite's scenes: a court through the loading scene, the menu scene at once with
// the menu to open. Also applies the portrait design resolution of 640 x 960.
class GameSceneManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameSceneManager";
  static constexpr int kDesignWidth = 640;
  static constexpr int kDesignHeight = 960;
  static sv::Ref<GameSceneManager> share;

  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };

  int scaleWidth = 0;
  int scaleHeight = 0;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  const std::string& NextScene() const { return _nextScene; }
  void SetNextScene(std::string name) { _nextScene = std::move(name); }

  void Loading(const std::string& sceneName);
  void GotoMainMenuScene(MenuType type);
  void GotoScene(const std::string& sceneName);
  void setDesignContentScale();

  // The design size for a screen, when it is narrower than the screen; none otherwise.
  static std::optional<Size> DesignFor(int width, int height);

 private:
  std::string _nextScene;
};

}  // namespace suite
