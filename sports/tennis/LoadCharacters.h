#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Slider;
class Transform;
}  // namespace sv

namespace tennis {

class CameraMovement;
class EncouragingText;
class TennisGameManager;
class TennisPlayer;

// Creates the two figures of a tennis court from their templates when the scene wakes, hands
// them to the match, points them at each other and the camera at the player, and gives the
// player the screen's pieces it shows. With `playerOnly` the opponent already stands in the
// scene.
class LoadCharacters : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LoadCharacters";
  static constexpr const char* kPlayerPrefab = "Character prefabs/Player base prefab";
  static constexpr const char* kOpponentPrefab = "Character prefabs/Opponent base prefab";
  // The bonus round's opponent, carrying its target.
  static constexpr const char* kBonusOpponentPrefab = "Character prefabs/Bonus opponent prefab";

  // Scene settings.
  const char* opponentPrefab = kOpponentPrefab;
  sv::Ref<sv::Transform> playerPosition, opponentPosition;
  bool playerOnly = false;
  sv::Ref<TennisGameManager> manager;
  // What the player figure gets.
  sv::Ref<sv::GameObject> indicator, maxFlash, swipeLabel, startPanel, gamePanel, scoreTexts,
      diamondEffect;
  sv::Ref<sv::Slider> indicatorFill;
  sv::Ref<EncouragingText> encouragingTexts;
  sv::Ref<CameraMovement> cameraMovement;

  void Awake() override;
  void AssignPlayerReferences(TennisPlayer& player) const;
};

}  // namespace tennis
