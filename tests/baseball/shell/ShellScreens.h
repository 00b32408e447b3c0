#pragma once
#include <functional>
#include <string>
#include <utility>

#include "tests/baseball/shell/ShellFixture.h"
#include "tests/platform/render/Offscreen.h"

namespace baseball::testing {

// The shell drawn offscreen at 1280x720 and 1920x1080 on a career past the main tutorial, for
// screenshots a person looks at; `shoot` gets the view and the size text for the file names.
class ShellScreensTest : public ShellTest {
 protected:
  using Shoot = std::function<void(sv::test::Offscreen& view, const std::string& size)>;

  void AtBothSizes(const Shoot& shoot) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
      app.reset();
      sv::test::Offscreen view(width, height);
      ASSERT_TRUE(view.window);
      for (int load = 0; load < 2; ++load) {
        view.app.LoadScene(ShellSceneBuilder::SceneName, &ShellSceneBuilder::Build);
        view.app.Step(2);
        career().tutorialsData.firstMain = true;
      }
      shoot(view, std::to_string(width) + "x" + std::to_string(height));
    }
    app = std::make_unique<sv::test::TestApp>();
  }
};

}  // namespace baseball::testing
