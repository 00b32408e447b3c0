#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Vector3.h"
#include "sports/golf/GolfTypes.h"

namespace golf {

// The golf levels: spawns the stored level's course and the ball, counts the shots, and
// decides the level once: the hole wins, out of bounds or the last shot at rest loses.
class GolfLevelManagers : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfLevelManagers";
  static constexpr const char* kLevelKey = "Level";
  static constexpr const char* kMarker = "AreaAffactor";
  static sv::Ref<GolfLevelManagers> instance;

  std::vector<GolfLevelData> levelDatas;
  sv::Template ballTemplate;
  sv::Vector3 ballSpawnPos;
  sv::Ref<sv::GameObject> AreaAffactor;
  int shotCount = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Spawns the stored level whatever `levelIndex` says (the stored "Level" decides); a course
  // and ball spawned before are taken away first, so there is never a second of either.
  void SpawnLevel(int levelIndex);
  void ShotTaken();
  void LevelFailed();
  void LevelComplete();
  int levelShown() const { return levelShown_; }

 private:
  sv::Ref<sv::GameObject> course_;
  sv::Ref<sv::GameObject> ball_;
  int levelShown_ = -1;
};

}  // namespace golf
