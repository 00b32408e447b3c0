#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace sv {
class Camera;
}

namespace soccer {

// The kick's view: each turn the main camera stands behind the ball on the line from the goal's
// centre, a little above it; the field of view follows the screen's orientation.
class CameraManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CameraManager";
  static sv::Ref<CameraManager> share;
  static sv::Event<> EventReset;

  sv::Ref<sv::Camera> _cameraMain;
  sv::Ref<sv::GameObject> _cameraBack;  // optional, behind the goal
  std::vector<sv::Ref<sv::Camera>> _camerasMain;
  int _FOVportrait = 40;
  int _FOVlandscape = 30;
  bool isPortrait = true;
  float yBackCamera = 1;
  float cameraMainDistanceToBall = -5;
  float cameraMainY = 1.7f;
  float _currentFOV = 0;

  void Awake() override { share = this; }
  void Start() override { updateCameraFOV(); }

  void reset();
  void updateCameraFOV();
  void turnOn();
  void turnOff();

 private:
  void resetPosition();
};

}  // namespace soccer
