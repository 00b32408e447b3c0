#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class Text;
struct AsyncOperation;
}  // namespace sv

namespace suite {

// The loading scene: loads the scene GameSceneManager names in the background and counts a
// percentage up one step a frame; the new scene replaces this one once 100% has been shown.
class BasketBall_LoadingScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BasketBall_LoadingScene";

  sv::Ref<sv::Text> processText;

  void Start() override;
  void Update() override;

  void SetLoadingPercentage(int percent);
  void LoadingOver();
  int shown() const { return _nowprocess; }

  const sv::MethodTable& Methods() const override;

 private:
  sv::Routine loadScene();
  sv::Routine Over();

  std::shared_ptr<sv::AsyncOperation> async;
  int _nowprocess = 0;
  bool _isOver = false;
};

// Switches on its objects in order when it starts, counting them.
class SceneLoadingCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SceneLoadingCore";

  std::vector<sv::Ref<sv::GameObject>> Objects;
  int load_index = 0;

  void Start() override;

 private:
  sv::Routine SwitchOn();
};

}  // namespace suite
