#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace hub {

// The row sort's controller: announces the win once, two seconds after the rows first pass
// the test, by showing the game's own `complete` panel.
class sortingManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "sortingManager";
  static constexpr int kEmptyRows = 1;
  static constexpr int kMinBalls = 12;
  static constexpr float kCompleteDelay = 2.0f;

  std::vector<sv::Ref<sv::GameObject>> allColliders;  // the rows
  bool doOnce = true;
  sv::Ref<sv::GameObject> complete;
  sv::Ref<sv::Text> coinsText;

  void Start() override;
  void Update() override;

  // Exactly one empty row, at least twelve balls in rows, and one kind in every other row.
  bool checkWin();
  void completecall();
  void next();

  const sv::MethodTable& Methods() const override;

 private:
  int currentScene = 3;
};

}  // namespace hub
