/*
 * Times whole frames of a scene of spinning primitives and text labels with a screen overlay on
 * top. The benchmark opens the window before loading the scene, since drawing needs its GL
 * context, and gives up if that fails. It then steps a few frames untimed and times the rest, each
 * going through poll, step, present and a wait for the GPU. Spinning components and the overlay
 * take part through the app's own step.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenDraw.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Window.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

constexpr int kShapes = 500;
constexpr int kLabels = 20;

// Spins its object so that every frame draws moved geometry.
struct Spin : Component {
  static constexpr std::string_view kClassName = "Spin";
  // Scaled by the frame's time, so the turning rate stays the same whatever the frame rate.
  void Update() override { transform()->Rotate({0, 60 * Time::deltaTime(), 0}); }
};

// A score line and a few labels over the scene, as a game's UI would submit them.
struct Hud : EngineSystem {
  static constexpr SystemSlot kSlot = SystemSlot::Canvas;
  void Draw() override {
    ScreenDraw::RoundedRect({20, 470, 300, 50}, 12, {0, 0, 0, 0.5f});
    // The integer division changes the string once every ten frames; between changes the same text
    // is submitted again.
    ScreenDraw::Text({30, 470, 280, 50}, "Score " + std::to_string(Time::frameCount() / 10),
                     {28, Color::white(), ScreenDraw::HAlign::Left, ScreenDraw::VAlign::Middle, true});
    for (int i = 0; i < 8; ++i) {
      ScreenDraw::Text({20.0f + i * 115, 10, 110, 30}, "Level " + std::to_string(i + 1),
                       {18, Color::yellow(), ScreenDraw::HAlign::Center, ScreenDraw::VAlign::Middle});
    }
  }
};

void BuildScene() {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition({0, 12, -30});
  eye->transform()->SetEulerAngles({20, 0, 0});
  eye->AddComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>();
  const PrimitiveType types[] = {PrimitiveType::Cube, PrimitiveType::Sphere,
                                 PrimitiveType::Cylinder, PrimitiveType::Capsule};
  for (int i = 0; i < kShapes; ++i) {
    GameObject* shape = Primitives::Create(types[i % 4]);
    // Fills 25 columns, then four rows in depth, then the next layer up. Shape 137 is column 12,
    // row 5 % 4 = 1, layer 1, so it sits at (0, 1.5, 3).
    shape->transform()->SetPosition({(i % 25 - 12) * 1.6f, (i / 100) * 1.5f, (i / 25 % 4) * 3.0f});
    shape->transform()->SetLocalScale(Vector3::one() * 0.8f);
    shape->GetComponent<Renderer>()->sharedMaterial()->color =
        Color::HSVToRGB(static_cast<float>(i) / kShapes, 0.7f, 0.9f);
    shape->AddComponent<Spin>();
  }
  for (int i = 0; i < kLabels; ++i) {
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetPosition({(i % 10 - 5) * 3.5f, 8 + (i / 10) * 1.5f, 0});
    TextMesh* text = label->AddComponent<TextMesh>();
    text->text = "Pin " + std::to_string(i + 1);
    text->anchorX = ScreenDraw::HAlign::Center;
  }
}

// Frames of the whole loop at 960x540 on the offscreen surface, waiting for the GPU each
// frame so that the time counts the drawing and not just the handing over of commands.
void DrawnFramesOf500PrimitivesWithText(benchmark::State& state) {
  test::TestApp t;
  std::string error;
  auto window = Window::Open({"bench", 960, 540, true, false}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  t.app().System<Hud>();
  t.LoadScene("bench", [](Scene&) { BuildScene(); });
  // Untimed frames, which keep first-use costs out of the measurement.
  for (int i = 0; i < 3; ++i) {
    window->Poll();
    t.Step();
  }
  for (auto _ : state) {
    window->Poll();
    t.Step();
    window->Present();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                             benchmark::Counter::kIsRate);
  // Taken after the loop, so it adds nothing to the timing; the shapes' angles in it depend on how
  // many iterations ran.
  window->Screenshot("bench_render.png");
}
// Wall-clock time is needed because CPU time can miss what is spent blocked on the GPU.
BENCHMARK(DrawnFramesOf500PrimitivesWithText)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
