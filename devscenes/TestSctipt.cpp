/*
 * Each frame a held key moves the object directly and cancels any walk in progress; with no key
 * held, the object advances toward the stored destination. The mouse press is read last, so a new
 * destination is first walked toward on the next frame.
 */
#include "devscenes/TestSctipt.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace devscenes {
namespace {

struct Step {
  sv::KeyCode key;
  sv::Vector3 direction;
  sv::Vector3 euler;
};

// Row order is priority: with A and W both held, A's row matches first and W is ignored, so keys
// never combine into a diagonal.
const Step kSteps[] = {
    {sv::KeyCode::A, {0, 0, 1}, {0, -90, 90}},
    {sv::KeyCode::D, {0, 0, -1}, {0, 90, 90}},
    {sv::KeyCode::S, {-1, 0, 0}, {0, 180, 90}},
    {sv::KeyCode::W, {1, 0, 0}, {0, 0, 90}},
};

}  // namespace

void TestSctipt::Update() {
  if (Steer()) {
    destination.reset();
  } else if (destination) {
    const sv::Vector3 at = sv::Vector3::MoveTowards(transform()->position(), *destination,
                                                    speed * sv::Time::deltaTime());
    transform()->SetPosition(at);
    // Clearing the destination on arrival stops later frames from setting the position again.
    if (at == *destination) destination.reset();
  }
  PickDestination();
}

// The first held key moves the object; false when none is held.
bool TestSctipt::Steer() {
  for (const Step& step : kSteps) {
    if (!sv::Input::GetKey(step.key)) continue;
    // At speed 2, a frame of 0.05 s shifts the object by 0.1 along one axis.
    transform()->SetPosition(transform()->position() + step.direction * speed * sv::Time::deltaTime());
    transform()->SetEulerAngles(step.euler);
    return true;
  }
  return false;
}

void TestSctipt::PickDestination() {
  sv::Camera* camera = sv::Camera::main();
  if (!camera || !sv::Input::GetMouseButtonDown(0)) return;
  sv::RaycastHit hit;
  if (!sv::Physics::Raycast(camera->ScreenPointToRay(sv::Input::mousePosition()), hit)) return;
  sv::Debug::Log("Destination Obj");
  destination = sv::Vector3(hit.point.x, transform()->position().y, hit.point.z);
}

}  // namespace devscenes
