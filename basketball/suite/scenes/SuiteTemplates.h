#pragma once

namespace suite {

// The suite's object templates: the human shooter ("Player", also "Prefabs/Player") with its
// thrower figure, the computer shooter ("Competitor", also "Prefabs/Competitor"), the ball and
// the single-player controller with its six modes. The shooters find the court's ring and the
// camera's idle target by name when they are made.
class SuiteTemplates {
 public:
  static constexpr const char* kPlayer = "Player";
  static constexpr const char* kCompetitor = "Competitor";
  static constexpr const char* kThrower = "SuiteThrower";
  static constexpr const char* kSingleController = "SingleController";
  static constexpr const char* kRing = "Ring";
  static constexpr const char* kCameraLook = "CameraLook";
  static constexpr float kThrowerHeight = 1.8f;

  static void Register();
};

}  // namespace suite
