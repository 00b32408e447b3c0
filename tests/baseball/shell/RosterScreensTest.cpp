/*
 * Walks a running shell through the roster and draft screens and saves a picture of each, with the
 * view size in its file name. The steps lean on one another: a dialog is closed and given time to
 * go before the next one opens, and closing the roulette leads on to the new-player card. What is
 * checked is that each picture gets written and, through the dialog lookups, that each dialog was
 * there to close.
 */
#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/shell/DialogDraftSpin.h"
#include "baseball/shell/DialogGetPlayer.h"
#include "baseball/shell/DialogPlayerInfo.h"
#include "baseball/shell/DialogSwapPlayer.h"
#include "tests/baseball/shell/ShellScreens.h"

namespace baseball::testing {
namespace {

class RosterScreensTest : public ShellScreensTest {};

// The roster, its dialogs, the roulette mid-spin and stopped, the new-player card and the
// uniform browser, for a person to look at.
TEST_F(RosterScreensTest, TheRosterAndDraftScreensDrawAtBothSizes) {
  AtBothSizes([this](sv::test::Offscreen& view, const std::string& size) {
    const auto wait = [&](float seconds) { view.app.StepSeconds(seconds); };
    const auto shot = [&](const std::string& name) {
      EXPECT_TRUE(view.window->Screenshot(name + "-" + size + ".png"));
    };
    wait(1.1f);
    shell().TeamPitcherPressed();
    wait(0.5f);
    shot("roster-pitchers");
    shell().ShowPlayerInfo(career().rosterData->SP1);
    wait(0.5f);
    shot("roster-player-card");
    Dialog<DialogPlayerInfo>()->Close();
    wait(0.5f);
    shell().ShowDialogSwapPlayer(career().rosterData->SP2, {});
    wait(0.5f);
    shot("roster-swap");
    Dialog<DialogSwapPlayer>()->Close();
    wait(0.5f);
    // One purchase gives both roulette pictures, at 1.5 s and at 6.5 s, so these waits must fit
    // the length of the spin.
    career().draftNum[0] = 1;
    StorageManager::Current()->PurchaseDraft(1, {});
    wait(1.5f);
    shot("draft-roulette-spinning");
    wait(5.0f);
    shot("draft-roulette-stopped");
    Dialog<DialogDraftSpin>()->Close();
    wait(1.6f);
    shot("draft-new-player");
    Dialog<DialogGetPlayer>()->OKAction();
    wait(1.1f);
    shell().TeamBatterPressed();
    wait(0.5f);
    shot("roster-batters");
    wait(1.1f);
    shell().TeamUniformPressed();
    wait(0.5f);
    shot("team-uniforms");
  });
}

}  // namespace
}  // namespace baseball::testing
