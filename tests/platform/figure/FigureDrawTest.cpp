#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureKit.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "tests/platform/render/Offscreen.h"

namespace sv {
namespace {

// A row of figures in two outfits seen by an orthographic camera, so that each shows at the
// same size.
struct Row {
  explicit Row(int figures) {
    view.app.LoadScene("row", [&](Scene&) {
      GameObject* eye = GameObject::Create("Main Camera");
      eye->transform()->SetPosition({0, 1, -10});
      camera = eye->AddComponent<Camera>();
      camera->orthographic = true;
      camera->orthographicSize = 1.2f;
      GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({30, 20, 0});
      for (int i = 0; i < figures; ++i) {
        Figure& figure = Figure::Create("Player " + std::to_string(i));
        figure.transform()->SetPosition({(i - (figures - 1) * 0.5f) * 0.7f, 0, 0});
        figure.transform()->SetEulerAngles({0, 180, 0});
        const Color shirt = i % 2 ? Color::blue() : Color::red();
        figure.Dress(FigureKit::Colors({0.9f, 0.7f, 0.6f, 1}, Color::black(), shirt,
                                       Color::white(), Color::white(), Color::black()));
        chests.push_back(figure.bone(FigureBone::Chest));
        parts = static_cast<int>(figure.gameObject()->GetComponentsInChildren<MeshRenderer>().size());
      }
    });
    view.app.Step(2);
  }
  int drawCalls() const { return RenderBackend::Current()->stats().drawCalls; }

  test::Offscreen view{480, 240};
  Camera* camera = nullptr;
  std::vector<Transform*> chests;
  int parts = 0;  // of one figure
};

// A figure is dozens of parts; its parts of one shape draw together, and more figures add no
// draw calls, while every figure keeps its own shirt.
TEST(FigureDraw, FiguresShareTheirDrawCalls) {
  Row one(1);
  ASSERT_TRUE(one.view.window);
  EXPECT_GT(one.parts, 30);
  EXPECT_LE(one.drawCalls(), 8);

  Row six(6);
  ASSERT_TRUE(six.view.window);
  six.view.window->Screenshot("figure_draw_row.png");
  EXPECT_EQ(six.drawCalls(), one.drawCalls());
  for (size_t i = 0; i < six.chests.size(); ++i) {
    const Vector3 p = six.camera->WorldToScreenPoint(six.chests[i]->position());
    const Color32 shirt = six.view.Pixel(int(p.x), int(p.y));
    const bool blue = i % 2 == 1;
    EXPECT_EQ(shirt.b > shirt.r, blue) << "figure " << i;
  }
}

}  // namespace
}  // namespace sv
