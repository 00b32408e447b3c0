/*
 * Checks what the scene dump tells about an object's place. Canvas elements give a window
 * rectangle and a drawn flag; world objects give a position, plus a screen point when the camera
 * has them in front. Each test loads a scene, dumps it once and looks the nodes up by name.
 */
#include <nlohmann/json.hpp>

#include "platform/core/SceneTools.h"
#include "tests/support/DumpNode.h"
#include "platform/render/Camera.h"
#include "tests/platform/ui/UiFixture.h"

namespace sv::test {
namespace {

using Json = nlohmann::ordered_json;

class DumpRectTest : public UiTest {};

TEST_F(DumpRectTest, ACanvasElementGivesItsWindowRectangleAndWhetherItIsDrawn) {
  t.LoadScene("ui", [&](Scene&) {
    Canvas& canvas = Canvas::Create("Canvas");
    MakeButton("Next", canvas.transform(), {0, -200});
    MakeButton("Beyond", canvas.transform(), {0, -700});
    MakeButton("Hidden", canvas.transform(), {0, 100}).gameObject()->SetActive(false);
  });
  const Json dump = SceneTools::Dump();
  struct Case {
    const char* name;
    Json rect;
    bool drawn;
  };
  // "Beyond" has its centre at y 480 - 700 = -220 and is 80 high, so it ends at -180, below the
  // window. "Hidden" is inactive, yet still gives its rectangle.
  const Case cases[] = {
      {"Next", {170, 240, 200, 80}, true},
      {"Beyond", {170, -260, 200, 80}, false},
      {"Hidden", {170, 540, 200, 80}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Json* node = DumpNode(dump, c.name);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ((*node)["rect"], c.rect);
    EXPECT_EQ((*node)["drawn"], c.drawn);
    EXPECT_FALSE(node->contains("position")) << "a screen element is told by its rectangle";
  }
}

TEST_F(DumpRectTest, AWorldObjectGivesItsPositionAndItsScreenPointWhenInFront) {
  t.LoadScene("world", [&](Scene&) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    // The camera looks along positive z from -10, so z 5 is ahead and z -20 behind. Both objects
    // lie on its axis, which puts the visible one at the screen centre.
    eye->transform()->SetPosition({0, 0, -10});
    GameObject::Create("Ahead")->transform()->SetPosition({0, 0, 5});
    GameObject::Create("Behind")->transform()->SetPosition({0, 0, -20});
  });
  const Json dump = SceneTools::Dump();
  const Json* ahead = DumpNode(dump, "Ahead");
  const Json* behind = DumpNode(dump, "Behind");
  ASSERT_TRUE(ahead && behind);
  EXPECT_EQ((*ahead)["position"], Json({0, 0, 5}));
  EXPECT_EQ((*ahead)["screen"], Json({kCenter.x, kCenter.y}));
  EXPECT_EQ((*behind)["position"], Json({0, 0, -20}));
  EXPECT_FALSE(behind->contains("screen"));
}

}  // namespace
}  // namespace sv::test
