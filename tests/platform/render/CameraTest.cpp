/*
 * Checks the camera's conversions between world, screen and viewport space, the rays cast from
 * screen points, and how the main camera and the drawing order are chosen. Each test starts a
 * TestApp, builds its cameras inside the LoadScene callback and keeps raw pointers to them for use
 * once the load returns. Most then change public camera fields directly and expect the next call
 * to use the new values. Expected numbers come from simple geometry, with tolerances that leave
 * room for float rounding.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestApp.h"

namespace sv {
namespace {

// Builds a posed camera for the scene being loaded. The default tag makes it a candidate for
// Camera::main, which the Pointer calls depend on; pass another tag for a camera that must not be
// picked. The object is not the caller's to delete.
Camera* MakeCamera(const Vector3& position, const Vector3& euler, const char* tag = "MainCamera") {
  GameObject* object = GameObject::Create("Camera");
  object->SetTag(tag);
  object->transform()->SetPosition(position);
  object->transform()->SetEulerAngles(euler);
  return object->AddComponent<Camera>();
}

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// One camera set-up for the round trip. The viewport holds x, y, width and height as fractions of
// the target, and the name becomes part of the test's name, so it may use only letters, digits and
// underscores.
struct CameraCase {
  const char* name;
  bool orthographic;
  Vector3 euler;
  Rect viewport;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

// Sends points to the screen and the viewport and back, which works only because z carries the
// depth: x and y alone would fix just a line through the scene.
TEST_P(CameraRoundTrip, WorldToScreenAndBack) {
  test::TestApp t;
  Camera* camera = nullptr;
  t.LoadScene("cam", [&](Scene&) {
    camera = MakeCamera({1, 2, -10}, GetParam().euler);
    camera->orthographic = GetParam().orthographic;
    camera->rect = GetParam().viewport;
  });
  for (const Vector3& world : {Vector3(0, 0, 0), Vector3(3, -1, 5), Vector3(-2, 4, 20)}) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // The allowed error grows with depth, because a small error on screen spreads out with
    // distance. For the unturned camera at z -10, the point at z 20 has depth 30 and may be off by
    // 0.031.
    ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f * (1 + screen.z));
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f * (1 + viewport.z));
    ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-4f * (1 + screen.z));
    // The depth is the distance in front of the camera, along its forward axis.
    EXPECT_NEAR(screen.z, Vector3::Dot(world - camera->transform()->position(),
                                       camera->transform()->forward()), 1e-3f);
  }
}

// Each case adds one difficulty to the plain view: a turn about three axes, a parallel projection,
// and a viewport whose corner is away from the origin on both axes.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(CameraCase{"perspective", false, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"turned", false, {10, -20, 5}, {0, 0, 1, 1}},
                      CameraCase{"orthographic", true, {0, 30, 0}, {0, 0, 1, 1}},
                      CameraCase{"half_viewport", false, {0, 0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, CentreRayHitsTheObjectStraightAhead) {
  test::TestApp t;
  Camera* camera = nullptr;
  GameObject* cube = nullptr;
  t.LoadScene("ahead", [&](Scene&) {
    camera = MakeCamera({0, 1, -5}, {0, 0, 0});
    cube = Primitives::Create(PrimitiveType::Cube);
    cube->transform()->SetPosition({0, 1, 3});
  });
  const Vector2 centre(Screen::width() * 0.5f, Screen::height() * 0.5f);
  // Goes through Pointer rather than the camera, so it also needs the tagged camera to be found;
  // without a main camera there is no ray to check.
  auto ray = Pointer::ScreenPointToRay(centre);
  ASSERT_TRUE(ray.has_value());
  ExpectNear(ray->direction, Vector3::forward(), 1e-4f);
  // The ray starts on the near clip plane and not at the camera itself, so distances along it are
  // shorter by nearClipPlane.
  EXPECT_NEAR(ray->origin.z, -5 + camera->nearClipPlane, 1e-4f);
  // The ray enters the cube's box on its near face, straight in front of its centre.
  const Bounds box = cube->GetComponent<Renderer>()->bounds();
  // Subtracting z values gives a distance only because this ray runs straight along +z. The cube
  // is centred at z 3 with size 1, so its near face is at 2.5.
  const float distance = box.min().z - ray->origin.z;
  const Vector3 entry = ray->GetPoint(distance);
  EXPECT_TRUE(box.Contains(entry));
  ExpectNear(entry, {0, 1, 2.5f}, 1e-3f);
}

TEST(Camera, OffCentreRayPassesThroughItsScreenPoint) {
  test::TestApp t;
  Camera* camera = nullptr;
  t.LoadScene("rays", [&](Scene&) { camera = MakeCamera({0, 0, 0}, {0, 45, 0}); });
  // Off both axes for a camera turned by 45 degrees, yet in front of it: the depth is (4 + 9) /
  // 1.414, about 9.2.
  const Vector3 world(4, 2, 9);
  const Vector3 screen = camera->WorldToScreenPoint(world);
  const Ray ray = camera->ScreenPointToRay(screen);
  // Measured from the ray's own origin and not from the camera's position, as the ray need not
  // start there.
  const Vector3 toWorld = (world - ray.origin).normalized();
  ExpectNear(ray.direction, toWorld, 1e-4f);
}

TEST(Camera, PerspectiveMapsTheFieldOfViewToTheScreenEdges) {
  test::TestApp t;
  Camera* camera = nullptr;
  t.LoadScene("fov", [&](Scene&) { camera = MakeCamera({0, 0, 0}, {0, 0, 0}); });
  camera->fieldOfView = 90;
  // At 90 degrees the top edge at depth 10 is 10 units up.
  const Vector3 top = camera->WorldToScreenPoint({0, 10, 10});
  EXPECT_NEAR(top.y, Screen::height(), 1e-2f);
  EXPECT_NEAR(top.x, Screen::width() * 0.5f, 1e-2f);
  camera->orthographic = true;
  // The size is half the height of the view, so y 2 is the top edge and y -2 the bottom. The
  // depths 50 and 1 make no difference, unlike in the perspective case.
  camera->orthographicSize = 2;
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 2, 50}).y, Screen::height(), 1e-2f);
  EXPECT_NEAR(camera->WorldToViewportPoint({0, -2, 1}).y, 0.0f, 1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  test::TestApp t;
  Camera *other = nullptr, *first = nullptr, *second = nullptr;
  t.LoadScene("mains", [&](Scene&) {
    // Made first but not tagged, so being first in the scene is not enough to become the main
    // camera.
    other = MakeCamera({}, {}, "Untagged");
    first = MakeCamera({}, {});
    second = MakeCamera({}, {});
  });
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Switching off the whole object must count as much as disabling the component did above.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_FALSE(Pointer::ScreenPointToRay({10, 10}).has_value());
  // The list leaves out switched-off cameras but ignores tags, so the untagged one is what
  // remains.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST(Camera, AllCamerasRunByDepth) {
  test::TestApp t;
  Camera *a = nullptr, *b = nullptr, *c = nullptr;
  t.LoadScene("depths", [&](Scene&) {
    a = MakeCamera({}, {});
    b = MakeCamera({}, {});
    c = MakeCamera({}, {});
  });
  a->depth = 2;
  b->depth = -1;
  c->depth = 2;
  // Lowest depth first. a and c share depth 2 and keep the order in which they were made, so the
  // result does not vary between runs.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
}

TEST(Camera, PixelRectFollowsTheTargetTexture) {
  test::TestApp t;
  Camera* camera = nullptr;
  t.LoadScene("target", [&](Scene&) { camera = MakeCamera({}, {}); });
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
  // Half of the test screen, which these numbers put at 540 by 960: x and width are both 0.5 * 540
  // = 270.
  EXPECT_EQ(camera->pixelRect(), Rect(270, 0, 270, 960));
  camera->targetTexture = std::make_shared<RenderTexture>(200, 100);
  // With a target texture the same fractions apply to its 200 by 100 pixels, giving a square of
  // 100 by 100 and so an aspect of 1.
  EXPECT_EQ(camera->pixelRect(), Rect(100, 0, 100, 100));
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

}  // namespace
}  // namespace sv
