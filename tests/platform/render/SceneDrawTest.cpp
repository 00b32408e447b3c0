/*
 * Draws one small lit scene with UI on top into an offscreen window and checks the picture by
 * reading pixels back. The scene is built inside the LoadScene callback, the UI callback is
 * registered next, and Step then renders both. Sample points for the shapes come from the camera's
 * own projection, while UI points are given directly in pixels. Both count y upwards from the
 * bottom of the picture.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "tests/platform/render/Offscreen.h"

namespace sv {
namespace {

Camera* MakeCamera(const Color& background) {
  GameObject* object = GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  // The shapes sit around z 0 and the camera is not turned, so it looks along +z at them from six
  // units away.
  object->transform()->SetPosition({0, 0, -6});
  Camera* camera = object->AddComponent<Camera>();
  camera->backgroundColor = background;
  return camera;
}

GameObject* Shape(PrimitiveType type, const Vector3& position, const Color& color) {
  GameObject* shape = Primitives::Create(type);
  shape->transform()->SetPosition(position);
  // Colours the material in place. The cube and the sphere can differ only because each shape has
  // a material of its own.
  shape->GetComponent<Renderer>()->sharedMaterial()->color = color;
  return shape;
}

// How many pixels of the rect are brighter than `level` on every channel.
int BrightPixels(test::Offscreen& view, const Rect& rect, int level) {
  const std::vector<Color32> pixels = view.window->ReadPixels();
  int count = 0;
  for (int y = int(rect.yMin()); y < int(rect.yMax()); ++y) {
    for (int x = int(rect.xMin()); x < int(rect.xMax()); ++x) {
      // Pixels are stored row by row, so at width 320 the pixel (10, 196) is at 196 * 320 + 10 =
      // 62730. The rect must lie inside the picture, as nothing is clamped here.
      const Color32 p = pixels[size_t(y) * view.window->width() + x];
      count += p.r > level && p.g > level && p.b > level;
    }
  }
  return count;
}

// The test scene of the drawing room: a lit red cube, a green sphere, a line of text and a UI
// rectangle over a dark blue background.
TEST(SceneDraw, TestSceneShowsEveryShapeTextAndRectangle) {
  test::Offscreen view(320, 240);
  ASSERT_TRUE(view.window);
  Camera* camera = nullptr;
  GameObject *cube = nullptr, *sphere = nullptr;
  view.app.LoadScene("test scene", [&](Scene&) {
    camera = MakeCamera({0.1f, 0.1f, 0.2f, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({40, -30, 0});
    sun->AddComponent<Light>();
    cube = Shape(PrimitiveType::Cube, {-1.6f, 0.2f, 0}, Color::red());
    cube->transform()->SetEulerAngles({20, 35, 0});
    sphere = Shape(PrimitiveType::Sphere, {1.6f, 0.2f, 0}, Color::green());
    sphere->transform()->SetLocalScale(Vector3::one() * 1.6f);
  });
  const Rect banner(0, 0, 320, 40);
  const Rect caption(10, 196, 300, 40);
  test::DrawUi([&] {
    ScreenDraw::Fill(banner, Color::blue());
    ScreenDraw::Text(caption, "Slugvane 3D", {28, Color::white(), ScreenDraw::HAlign::Center,
                                               ScreenDraw::VAlign::Middle, true});
  });
  view.app.Step(2);
  EXPECT_TRUE(view.window->Screenshot("render_test_scene.png"));

  // A point with no shape or UI shows the background: 0.1 * 255 rounds to 26 and 0.2 * 255 is 51.
  EXPECT_TRUE(test::Near(view.Pixel(5, 100), {26, 26, 51, 255}));
  const Vector3 c = camera->WorldToScreenPoint(cube->transform()->position());
  const Color32 red = view.Pixel(int(c.x), int(c.y));
  // Lighting shades the face, so red needs only a lower bound, while the other channels must stay
  // near 0.
  EXPECT_GT(red.r, 90);
  EXPECT_LT(red.g, 20);
  EXPECT_LT(red.b, 20);
  const Vector3 s = camera->WorldToScreenPoint(sphere->transform()->position());
  const Color32 green = view.Pixel(int(s.x), int(s.y));
  EXPECT_GT(green.g, 90);
  EXPECT_LT(green.r, 20);
  EXPECT_LT(green.b, 20);
  // The light comes from above: the sphere's top is brighter than its bottom.
  EXPECT_GT(view.Pixel(int(s.x), int(s.y) + 15).g, view.Pixel(int(s.x), int(s.y) - 15).g);
  // The banner is drawn over the scene without lighting, so its blue must be exact.
  EXPECT_TRUE(test::Near(view.Pixel(160, 20), {0, 0, 255, 255}, 0));
  EXPECT_GT(BrightPixels(view, caption, 200), 150);
  // A band between banner and caption has no near-white pixels, so the count above comes from the
  // text and not from the shapes.
  EXPECT_EQ(BrightPixels(view, {10, 60, 300, 20}, 200), 0);
}

}  // namespace
}  // namespace sv
