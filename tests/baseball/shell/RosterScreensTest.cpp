#include <filesystem>
#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/shell/DialogDraftSpin.h"
#include "baseball/shell/DialogGetPlayer.h"
#include "baseball/shell/DialogPlayerInfo.h"
#include "baseball/shell/DialogSwapPlayer.h"
#include "baseball/shell/TeamMenu.h"
#include "platform/render/Window.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

// The roster, its dialogs, the roulette mid-spin and the new-player card, drawn offscreen at
// both window sizes for a person to look at.
TEST_F(ShellTest, TheRosterAndDraftScreensDrawAtBothSizes) {
  LoadPastTutorial();
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    std::string error;
    auto window = sv::Window::Open({"roster", w, h, true, false}, error);
    ASSERT_TRUE(window) << error;
    window->Poll();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    auto shot = [&](const std::string& name) {
      app->Step(2);
      EXPECT_TRUE(window->Screenshot((std::filesystem::current_path() / (name + "-" + size + ".png")).string()));
    };
    Wait(1.1f);
    shell().TeamPitcherPressed();
    Wait(0.5f);
    shot("roster-pitchers");
    shell().ShowPlayerInfo(career().rosterData->SP1);
    Wait(0.5f);
    shot("roster-player-card");
    Dialog<DialogPlayerInfo>()->Close();
    Wait(0.5f);
    shell().ShowDialogSwapPlayer(career().rosterData->SP2, {});
    Wait(0.5f);
    shot("roster-swap");
    Dialog<DialogSwapPlayer>()->Close();
    Wait(0.5f);
    career().draftNum[0] = 1;
    StorageManager::Current()->PurchaseDraft(1, {});
    Wait(1.5f);
    shot("draft-roulette-spinning");
    Wait(5.0f);
    shot("draft-roulette-stopped");
    Dialog<DialogDraftSpin>()->Close();
    Wait(1.6f);
    shot("draft-new-player");
    Dialog<DialogGetPlayer>()->OKAction();
    Wait(1.1f);
    shell().TeamBatterPressed();
    Wait(0.5f);
    shot("roster-batters");
  }
}

}  // namespace
}  // namespace baseball::testing
