#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace hub {

// The pair drop's level layouts and its clock: shows the stored layout and, once the player
// has tapped to start, counts its time down; at zero the attempt is lost.
class LevelHandlermatchpair : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LevelHandlermatchpair";
  // One layout: its root object, the seconds left and the pairs still to match.
  struct LevelManager {
    sv::Ref<sv::GameObject> levelNO;
    float timeToDisplay = 0;
    int counter = 0;
  };

  static sv::Ref<LevelHandlermatchpair> Instance;

  bool GameStart = false;
  sv::Ref<sv::Text> timeText;
  int levelsUnlocked = 0;
  std::vector<LevelManager> levels;

  void OnEnable() override;
  void Update() override;

  void UnlockedLevel();
  void TimeDisplay();
  void TapToStart() { GameStart = true; }

  // The layout being played; absent when there is none.
  LevelManager* current();
  // The clock's text for that many seconds left: minutes and seconds, two digits each.
  static std::string ClockText(float seconds);
  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
