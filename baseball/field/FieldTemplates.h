#pragma once

namespace baseball {

// The object templates of the baseball field's figures: the four figure kinds, the body model
// with its clips and attach points, the outfit parts and the stadium crowd. Registered once;
// a later call does nothing.
class FieldTemplates {
 public:
  static constexpr const char* kPitcher = "PitcherPrefab";
  static constexpr const char* kBatter = "BatterPrefab";
  static constexpr const char* kRunner = "RunnerPrefab";
  static constexpr const char* kDefendingPlayer = "DefendingPlayerPrefab";
  // Its copies are named "PlayerModelInfo(Clone)", which the catcher gear's bone paths expect.
  static constexpr const char* kPlayerModelInfo = "PlayerModelInfo";
  static constexpr const char* kCap = "CapPrefab";
  static constexpr const char* kHelmet = "HelmetPrefab";
  static constexpr const char* kCatcherHat = "CatcherHatPrefab";
  static constexpr const char* kGlove = "GlovePrefab";
  static constexpr const char* kBigNum = "BigNumPrefab";
  static constexpr const char* kSmallNum = "SmallNumPrefab";
  static constexpr const char* kCrowd = "Other/guanzhong";
  static constexpr float kFigureHeight = 1.85f;

  static void Register();
};

}  // namespace baseball
