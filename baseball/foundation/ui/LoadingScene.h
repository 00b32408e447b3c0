#pragma once
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The screen of the scene "loading", through which every change between baseball scenes goes:
// a random tip, three dots stepping every half second, and the asynchronous load of the scene
// GlobeData::nextScene names (0 "menu", 1 "main", 2 "main1"; any other value stays here).
// When the data tables did not load it loads nothing: it stays, naming the table, row and
// attribute that stopped the loading.
class LoadingScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LoadingScene";
  std::array<sv::Ref<sv::GameObject>, 3> point;  // the dots
  sv::Ref<sv::UILabel> labelTips;
  sv::Ref<sv::UILabel> labelTitle;
  sv::Ref<sv::UILabel> labelLoading;
  static constexpr const char* kBrokenTitle = "The game data cannot be read";

  void Start() override;
  void OnEnable() override;
  void Update() override;
  // Waits for the end of the frame, starts the load, then empties the back-key stack.
  sv::Routine Loading();

  const sv::MethodTable& Methods() const override;

  // The scene that "loading" opens for a nextScene value; empty for any other value.
  static const char* SceneName(int nextScene);

 private:
  std::shared_ptr<sv::AsyncOperation> async;
  bool ShowBrokenTables();

  bool loaded = false;
  bool broken = false;  // the tables did not load: nothing is loaded from here
  float timeStart = 0;
  float fTime = 0;
  int num = 0;
};

}  // namespace baseball
