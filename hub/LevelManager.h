#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// Shows the one layout of `levels` whose index is stored under `requirePref`.
class LevelManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LevelManager";
  static sv::Ref<LevelManager> instance;

  std::string requirePref;
  std::vector<sv::Ref<sv::GameObject>> levels;

  void Awake() override;
  void OnEnable() override;
  int levelShown() const { return levelToEnable; }

 private:
  int levelToEnable = 0;
};

}  // namespace hub
