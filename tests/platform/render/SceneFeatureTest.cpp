/*
 * Checks the scene renderer feature by feature: render textures, culling, viewports, transparency,
 * fog, texture offsets and the line, trail, particle and text components. The fixture loads a
 * scene holding just a main camera, and each test adds its objects, steps the application and
 * reads colours where world points land on screen. Changes to a component or material show only in
 * a picture drawn by a later Step. The shapes use unlit shaders so that expected colours can be
 * worked out exactly.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "tests/platform/render/Offscreen.h"

namespace sv {
namespace {

using test::Near;
const Color32 kGrey(51, 51, 51, 255);

// Unlit shapes in front of a camera at the origin looking along +z, over a grey background.
class SceneFeatures : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reaches for a window
  // that did not open.
  void SetUp() override {
    ASSERT_TRUE(view.window);
    view.app.LoadScene("features", [&](Scene&) {
      GameObject* object = GameObject::Create("Main Camera");
      object->SetTag("MainCamera");
      camera = object->AddComponent<Camera>();
      camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    });
  }

  GameObject* Quad(const Vector3& position, const Color& color, const char* shader = "Unlit/Color") {
    GameObject* quad = Primitives::Create(PrimitiveType::Quad);
    quad->transform()->SetPosition(position);
    // Every quad gets a new material, so changing the colour or texture of one leaves the others
    // alone.
    auto material = std::make_shared<Material>(shader);
    material->color = color;
    quad->GetComponent<Renderer>()->SetSharedMaterial(material);
    return quad;
  }
  // Projects through the main camera and truncates to whole pixels. The point must be inside the
  // view, and the colour is from the last frame drawn.
  Color32 AtWorld(const Vector3& world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return view.Pixel(int(s.x), int(s.y));
  }

  test::Offscreen view{160, 120};
  Camera* camera = nullptr;
};

TEST_F(SceneFeatures, RenderTextureShowsAnotherCamerasPicture) {
  auto picture = std::make_shared<RenderTexture>(64, 64);
  GameObject* eye = GameObject::Create("Picture Camera");
  // The pictured scene lies 100 units to the side, out of the main camera's sight, so red can
  // reach the window only through the texture.
  eye->transform()->SetPosition({100, 0, -5});
  Camera* pictureCamera = eye->AddComponent<Camera>();
  pictureCamera->targetTexture = picture;
  pictureCamera->backgroundColor = Color::blue();
  pictureCamera->depth = 5;  // render-texture cameras still go first
  Quad({100, 0, 0}, Color::red());
  GameObject* screen = Quad({0, 0, 3}, Color::white());
  screen->GetComponent<Renderer>()->sharedMaterial()->mainTexture = picture;
  view.app.Step();
  EXPECT_TRUE(Near(AtWorld({0, 0, 3}), {255, 0, 0, 255}, 2));
  // The unit quad reaches 0.5 from its centre, so 0.45 is close to a corner. The red quad fills
  // just the middle of the picture, which leaves the picture camera's blue background here.
  EXPECT_TRUE(Near(AtWorld({0.45f, 0.45f, 3}), {0, 0, 255, 255}, 2));
}

TEST_F(SceneFeatures, CullingMaskAndEnabledFlagHideRenderers) {
  GameObject* hidden = Quad({-1, 0, 4}, Color::red());
  hidden->SetLayer(8);
  GameObject* off = Quad({1, 0, 4}, Color::green());
  // Clears bit 8 alone, so layer 8 is hidden and the green quad's layer stays visible. That quad
  // is hidden by its enabled flag instead.
  camera->cullingMask = ~(1 << 8);
  off->GetComponent<Renderer>()->SetEnabled(false);
  view.app.Step();
  EXPECT_TRUE(Near(AtWorld({-1, 0, 4}), kGrey));
  EXPECT_TRUE(Near(AtWorld({1, 0, 4}), kGrey));
  // Turning it back on proves that the grey came from the flag and not from a badly placed quad.
  off->GetComponent<Renderer>()->SetEnabled(true);
  view.app.Step();
  EXPECT_TRUE(Near(AtWorld({1, 0, 4}), {0, 255, 0, 255}));
}

TEST_F(SceneFeatures, CamerasDrawByDepthIntoTheirViewports) {
  // The window is 160 pixels wide, so this camera covers x 0 to 80 and the right one 80 to 160.
  camera->rect = {0, 0, 0.5f, 1};
  GameObject* second = GameObject::Create("Right Camera");
  Camera* right = second->AddComponent<Camera>();
  right->rect = {0.5f, 0, 0.5f, 1};
  right->backgroundColor = Color::green();
  GameObject* overlay = GameObject::Create("Overlay Camera");
  Camera* top = overlay->AddComponent<Camera>();
  top->depth = 1;
  // Clearing depth without colour lets the overlay draw over the finished halves. Depth 1 puts it
  // after the other two cameras, whose depth is left at the default.
  top->clearFlags = CameraClearFlags::Depth;
  // Layer 3 is masked out of both half-screen cameras and is the one layer the overlay sees, so
  // red at the seam must come from the overlay.
  Quad({0, 0, 1}, Color::red())->SetLayer(3);
  camera->cullingMask = right->cullingMask = ~(1 << 3);
  top->cullingMask = 1 << 3;
  view.app.Step();
  EXPECT_TRUE(Near(view.Pixel(10, 60), kGrey));
  EXPECT_TRUE(Near(view.Pixel(150, 60), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(view.Pixel(80, 60), {255, 0, 0, 255}));  // the overlay keeps what is under
}

TEST_F(SceneFeatures, TransparencyFollowsTheShaderAndFogTheDistance) {
  Quad({-0.6f, 0, 2}, {1, 1, 1, 0.5f}, "Unlit/Transparent");
  Quad({0.6f, 0, 2}, {1, 1, 1, 0.5f}, "Unlit/Color");  // an opaque shader ignores alpha
  view.app.Step();
  // Half white over the grey: 0.5 * 255 + 0.5 * 51 = 153. The opaque quad beside it stays at 255.
  EXPECT_TRUE(Near(AtWorld({-0.6f, 0, 2}), {153, 153, 153, 255}, 2));
  EXPECT_TRUE(Near(AtWorld({0.6f, 0, 2}), {255, 255, 255, 255}, 0));

  RenderSettings& settings = RenderSettings::Active();
  settings.fog = true;
  settings.fogMode = FogMode::Linear;
  settings.fogColor = Color::blue();
  settings.fogStartDistance = 0;
  settings.fogEndDistance = 4;
  view.app.Step();
  // About two of the four units away: half the surface, half the fog (worked out at the
  // corners, which are a little farther).
  const Color32 fogged = AtWorld({0.6f, 0, 2});
  EXPECT_NEAR(fogged.r, 128, 20);
  // White and the blue fog both have full blue, so mixing them leaves this channel near 255 while
  // red falls to about half.
  EXPECT_NEAR(fogged.b, 255, 6);
}

TEST_F(SceneFeatures, TextureOffsetAndScalePlaceTheMainTexture) {
  GameObject* quad = Quad({0, 0, 1.2f}, Color::white());
  auto material = quad->GetComponent<Renderer>()->sharedMaterial();
  material->mainTexture = GeneratedTextures::Stripes({255, 0, 0, 255}, {0, 0, 255, 255}, 2, true);
  view.app.Step();
  // The quad spans x -0.5 to 0.5, so x -0.25 samples the texture at 0.25, in the red half. An
  // offset of 0.5 moves the sample to 0.75, in the blue half.
  EXPECT_TRUE(Near(AtWorld({-0.25f, 0, 1.2f}), {255, 0, 0, 255}, 2));
  material->mainTextureOffset = {0.5f, 0};  // the stripes repeat: the halves trade places
  view.app.Step();
  EXPECT_TRUE(Near(AtWorld({-0.25f, 0, 1.2f}), {0, 0, 255, 255}, 2));
}

TEST_F(SceneFeatures, ParticlesTrailsLinesAndWorldTextAreDrawn) {
  GameObject* burst = GameObject::Create("Burst");
  burst->transform()->SetPosition({-1.5f, 1, 6});
  ParticleSystem* particles = burst->AddComponent<ParticleSystem>();
  // With no speed and no fading, the particles stay at the emitter in full red, so one pixel at
  // its position is enough to check them.
  particles->startSpeed = 0;
  particles->startSize = 0.6f;
  particles->startColor = Color::red();
  particles->fadeOut = false;
  GameObject* line = GameObject::Create("Line");
  LineRenderer* lines = line->AddComponent<LineRenderer>();
  lines->SetPositions({{-2, -1, 6}, {2, -1, 6}});
  lines->startWidth = lines->endWidth = 0.3f;
  lines->startColor = lines->endColor = Color::green();
  GameObject* mover = GameObject::Create("Mover");
  mover->transform()->SetPosition({1, 1, 6});
  TrailRenderer* trail = mover->AddComponent<TrailRenderer>();
  trail->startWidth = trail->endWidth = 0.3f;
  trail->startColor = trail->endColor = Color::blue();
  GameObject* label = GameObject::Create("Label");
  label->transform()->SetPosition({0, 0.2f, 6});
  TextMesh* text = label->AddComponent<TextMesh>();
  text->text = "OK";
  text->anchorX = ScreenDraw::HAlign::Center;
  text->anchorY = ScreenDraw::VAlign::Middle;
  text->bold = true;
  // The first step gives the trail its start at x 1. The move before the second step stretches it
  // to x 2, and the check samples the middle at 1.5. Moving before any step would leave no trail
  // between the two points.
  view.app.Step();
  mover->transform()->SetPosition({2, 1, 6});
  view.app.Step();
  view.window->Screenshot("render_features.png");
  EXPECT_TRUE(Near(AtWorld({-1.5f, 1, 6}), {255, 0, 0, 255}, 2));
  EXPECT_TRUE(Near(AtWorld({0, -1, 6}), {0, 255, 0, 255}, 2));
  EXPECT_TRUE(Near(AtWorld({1.5f, 1, 6}), {0, 0, 255, 255}, 2));
  int white = 0;
  const Vector2 size = text->size();
  // Letter strokes are thin and their exact place depends on the font, so the whole middle line of
  // the label is searched. The centre anchors put the text evenly around x 0. Neighbouring steps
  // may hit the same pixel, so this counts samples, not distinct pixels.
  for (float x = -size.x / 2; x < size.x / 2; x += 0.02f) {
    const Color32 p = AtWorld({x, 0.2f, 6});
    white += p.r > 200 && p.g > 200 && p.b > 200;
  }
  EXPECT_GT(white, 3);
}

}  // namespace
}  // namespace sv
