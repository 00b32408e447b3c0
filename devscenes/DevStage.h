#pragma once
#include <string>

#include "platform/math/Vector3.h"

namespace sv {
class Camera;
class Figure;
}

namespace devscenes {

// The plain set of the kit scenes: a camera, a sun and a grass floor that things stand on.
// Answers the camera.
sv::Camera& BuildStage(const sv::Vector3& cameraAt, const sv::Vector3& lookAt);
// A dressed figure with every clip of the library, playing idle.
sv::Figure& DressedFigure(const std::string& name, int look, const sv::Vector3& at = {});

}  // namespace devscenes
