/*
 * Aims the kick cameras from the ball's position and sets their field of view from the screen's
 * shape. `reset` does both and then raises EventReset, so listeners find the cameras already
 * placed.
 */
#include "sports/soccer/CameraManager.h"

#include <cmath>

#include "hub/PlayArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "sports/soccer/Shoot.h"

namespace soccer {
namespace {

constexpr float kCameraPitch = 6;
constexpr float kBackDistance = 10;

}  // namespace

sv::Ref<CameraManager> CameraManager::share;
sv::Event<> CameraManager::EventReset;

void CameraManager::reset() {
  updateCameraFOV();
  resetPosition();
  EventReset.Raise();
}

void CameraManager::updateCameraFOV() {
  // A square screen counts as landscape, since the width must be strictly smaller.
  isPortrait = sv::Screen::width() < sv::Screen::height();
  _currentFOV = static_cast<float>(isPortrait ? _FOVportrait : _FOVlandscape);
  for (auto& camera : _camerasMain) {
    if (!camera) continue;
    if (!camera->orthographic) camera->fieldOfView = _currentFOV;
    hub::PlayArea::Fit(*camera);
  }
  // The back camera is fitted to the play area but is not given the orientation's field of view.
  sv::Camera* back = _cameraBack ? _cameraBack->GetComponent<sv::Camera>() : nullptr;
  if (back) hub::PlayArea::Fit(*back);
}

void CameraManager::resetPosition() {
  if (!Shoot::share || !_cameraMain) return;
  const sv::Vector3 ball = Shoot::share->transform()->position();
  // Points from the ball to the world origin, which stands for the goal's centre. With the ball at
  // (-20, 0, 0), the angle is 90 degrees; the distance of -5 puts the main camera at x = -25,
  // behind the ball, turned 90 degrees to face the goal. The back camera goes to x = 10, beyond
  // the origin, and looks back at the ball.
  const sv::Vector3 d = (-ball).normalized();
  const float a = std::atan2(d.x, d.z);
  _cameraMain->transform()->SetPosition({ball.x + cameraMainDistanceToBall * std::sin(a),
                                         cameraMainY,
                                         ball.z + cameraMainDistanceToBall * std::cos(a)});
  _cameraMain->transform()->SetEulerAngles({kCameraPitch, a * sv::Mathf::Rad2Deg, 0});
  if (_cameraBack) {
    _cameraBack->transform()->SetPosition(
        {kBackDistance * std::sin(a), yBackCamera, kBackDistance * std::cos(a)});
    _cameraBack->transform()->LookAt(*Shoot::share->transform());
  }
}

void CameraManager::turnOn() {
  if (_cameraMain) _cameraMain->gameObject()->SetActive(true);
  // The back camera is switched off here too; neither method turns it on.
  if (_cameraBack) _cameraBack->SetActive(false);
}

void CameraManager::turnOff() {
  if (_cameraMain) _cameraMain->gameObject()->SetActive(false);
  if (_cameraBack) _cameraBack->SetActive(false);
}

}  // namespace soccer
