#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "tests/platform/render/Offscreen.h"

namespace sv {
namespace {

const RenderBackend::Stats& LastFrame() { return RenderBackend::Current()->stats(); }

Camera* LookFrom(const Vector3& position) {
  GameObject* object = GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->transform()->SetPosition(position);
  Camera* camera = object->AddComponent<Camera>();
  camera->backgroundColor = Color::black();
  return camera;
}

// A cube of its own colour (a material of its own, as a game's tinted copies have).
GameObject* Cube(const Vector3& position, const Color& color, const Vector3& scale = Vector3::one()) {
  GameObject* cube = Primitives::Create(PrimitiveType::Cube);
  cube->transform()->SetPosition(position);
  cube->transform()->SetLocalScale(scale);
  cube->GetComponent<Renderer>()->material()->color = color;
  return cube;
}

// Which of red, green and blue is the strongest in the pixel.
char Strongest(Color32 p) {
  if (p.r > p.g && p.r > p.b) return 'r';
  if (p.g > p.r && p.g > p.b) return 'g';
  return p.b > p.r && p.b > p.g ? 'b' : '?';
}

// Thirty cubes in three colours draw in one call, a mirrored one (its winding turned over) in
// a second, and each shows its own colour.
TEST(DrawBatch, CopiesOfOneShapeDrawInOneCallEachInItsOwnColour) {
  test::Offscreen view(320, 240);
  ASSERT_TRUE(view.window);
  Camera* camera = nullptr;
  std::vector<GameObject*> cubes;
  const Color colors[3] = {Color::red(), Color::green(), Color::blue()};
  const char names[3] = {'r', 'g', 'b'};
  view.app.LoadScene("cubes", [&](Scene&) {
    camera = LookFrom({0, 0, -12});
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({30, 20, 0});
    for (int i = 0; i < 30; ++i) {
      cubes.push_back(Cube({(i % 10 - 4.5f) * 1.2f, (i / 10 - 1) * 1.5f, 0}, colors[i % 3],
                           Vector3::one() * 0.6f));
    }
    cubes.push_back(Cube({0, 3.2f, 0}, Color::red(), {-0.6f, 0.6f, 0.6f}));
  });
  view.app.Step(2);
  view.window->Screenshot("draw_batch_cubes.png");

  EXPECT_EQ(LastFrame().drawCalls, 2);
  for (size_t i = 0; i < cubes.size(); ++i) {
    const Vector3 p = camera->WorldToScreenPoint(cubes[i]->transform()->position());
    EXPECT_EQ(Strongest(view.Pixel(int(p.x), int(p.y))), i < 30 ? names[i % 3] : 'r') << "cube " << i;
  }
}

// What lies wholly behind the camera or beside its view costs no draw at all.
TEST(DrawBatch, ShapesOutOfViewAreNotDrawn) {
  test::Offscreen view(320, 240);
  ASSERT_TRUE(view.window);
  view.app.LoadScene("out of view", [&](Scene&) {
    LookFrom({0, 0, -10});
    Cube({0, 0, -14}, Color::red());
    Cube({40, 0, 0}, Color::green(), Vector3::one() * 2);
    Primitives::Create(PrimitiveType::Sphere)->transform()->SetPosition({0, -30, 0});
  });
  view.app.Step(2);
  EXPECT_EQ(LastFrame().drawCalls, 0);
}

// A round shape is drawn as coarsely as its outline's width on screen allows: a ball by its
// diameter, a rod by its thickness and a disc by its width, whatever the box around it measures.
TEST(DrawBatch, RoundShapesAreCutAsFinelyAsTheirOutlineShowsOnScreen) {
  test::Offscreen view(320, 240);
  ASSERT_TRUE(view.window);
  GameObject* shape = nullptr;
  const struct {
    const char* name;
    PrimitiveType type;
    Vector3 scale;
    int level;  // the stand-in drawn, from the coarsest; -1 for the full mesh
  } cases[] = {
      {"a ball 5 px across", PrimitiveType::Sphere, Vector3::one() * 0.05f, 0},
      {"a capsule 15 px across", PrimitiveType::Capsule, Vector3::one() * 0.15f, 1},
      {"a ball 30 px across", PrimitiveType::Sphere, Vector3::one() * 0.3f, 2},
      {"a capsule 40 px thick and 100 px long", PrimitiveType::Capsule, {0.4f, 0.5f, 0.4f}, 3},
      {"a rod 5 px thick and 200 px long", PrimitiveType::Cylinder, {0.05f, 1, 0.05f}, 0},
      {"a disc 200 px wide", PrimitiveType::Cylinder, {2, 0.02f, 2}, -1},
  };
  for (const auto& c : cases) {
    view.app.LoadScene(c.name, [&](Scene&) {
      Camera* camera = LookFrom({0, 0, -10});
      camera->orthographic = true;
      camera->orthographicSize = 1.2f;  // 100 pixels a unit
      shape = Primitives::Create(c.type);
      shape->transform()->SetLocalScale(c.scale);
    });
    view.app.Step();
    const MeshPtr full = Mesh::Primitive(c.type);
    const Mesh& drawn = c.level < 0 ? *full : *full->details()[static_cast<size_t>(c.level)].mesh;
    EXPECT_EQ(LastFrame().meshTriangles, static_cast<long>(drawn.triangles().size() / 3)) << c.name;
  }
}

TexturePtr Filled(int size, Color32 color, TextureFilter filter = TextureFilter::Bilinear) {
  auto texture = std::make_shared<Texture>(size, size, color);
  texture->filterMode = filter;
  return texture;
}

// Plain and rounded boxes, and boxes over plain white texels (a stretched white sprite, the
// middle of a sliced one), skip the texture fetch; images and text sample theirs, and so does
// white shown smaller than its texels (its mip levels average in what lies around).
TEST(DrawBatch, OnlyShapesThatShowTexelsSampleThem) {
  test::Offscreen view(320, 240);
  ASSERT_TRUE(view.window);
  view.app.LoadScene("screen", [](Scene&) { LookFrom({0, 0, -10}); });
  auto edged = std::make_shared<Texture>(16, 16);
  for (int i = 0; i < 16; ++i) edged->SetPixel(i, 15, {255, 0, 0, 255});
  const Rect box(100, 80, 120, 80);
  const Color tint(0.2f, 0.6f, 0.4f, 1);
  const Color32 shown(tint);
  const struct {
    const char* name;
    std::function<void()> draw;
    int sampled;
    Color32 centre;
  } cases[] = {
      {"fill", [&] { ScreenDraw::Fill(box, tint); }, 0, shown},
      {"rounded", [&] { ScreenDraw::RoundedRect(box, 20, tint); }, 0, shown},
      {"stretched white", [&] { ScreenDraw::Image(box, Filled(16, {255, 255, 255, 255}), tint); }, 0, shown},
      {"white below an edge", [&] { ScreenDraw::Image(box, edged, tint, {0, 0, 1, 0.5f}); }, 0, shown},
      {"next to the edge", [&] { ScreenDraw::Image(box, edged, tint, {0, 0.5f, 1, 0.47f}); }, 1, shown},
      {"white shown small", [&] { ScreenDraw::Image({156, 116, 8, 8}, Filled(64, {255, 255, 255, 255}), tint); }, 1, shown},
      {"grey", [&] { ScreenDraw::Image(box, Filled(4, {128, 128, 128, 255}, TextureFilter::Point), Color::white()); }, 1, {128, 128, 128, 255}},
      {"text", [&] { ScreenDraw::Text({10, 10, 80, 50}, "Ab", {40, Color::white()}); }, 1, {0, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    test::DrawUi(c.draw);
    view.app.Step();
    EXPECT_EQ(LastFrame().sampledShapes, c.sampled) << c.name;
    EXPECT_TRUE(test::Near(view.Pixel(160, 120), c.centre)) << c.name;
  }
}

}  // namespace
}  // namespace sv
