/*
 * Builds a menu of buttons for the suite's modes and sends the player from it to a court. Build
 * makes a button for each entry of SinglePlayerPage's table and ties it by method name to the
 * SuiteModes component on the canvas. Enter, overridden here, loads the court, and Start fills in
 * the wallet line.
 */
#include "devscenes/SuiteModes.h"

#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/screens/CourtHud.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace devscenes {
namespace {

void Build(sv::Scene&) {
  // Comes first because the captions below read the stored records from it.
  const suite::GlobalData& data = suite::SuiteGlobal::Ensure();
  hub::CasualStage::View({0, 2, -6}, {0, 1.5f, 0}, 60, {0.16f, 0.18f, 0.26f});
  sv::Transform& canvas = hub::CasualStage::Canvas();
  auto& modes = *canvas.gameObject()->AddComponent<SuiteModes>();
  hub::CasualStage::Hint("Title", canvas, "BASKETBALL SUITE", {500, 70}, {0, 400}, 44);
  for (int i = 0; i < suite::SinglePlayerPage::kModes; ++i) {
    const suite::SinglePlayerPage::ModeButton& mode = suite::SinglePlayerPage::kButtons[i];
    // The index doubles as the SingleType, so the button table must keep the enum's order.
    const int best = data.GetSingleRecord(static_cast<suite::SingleType>(i));
    const std::string caption = std::string(mode.caption) + "   best " + std::to_string(best);
    // Rows are 100 apart and 80 high: 280, 180 and so on down to -220 for the sixth, with gaps of
    // 20.
    hub::CanvasKit::MakeButton(mode.method, canvas, caption, {0.9f, 0.45f, 0.1f}, {420, 80},
                               {0, 280 - 100.0f * static_cast<float>(i)}, modes, mode.method);
  }
  modes.wallet = &hub::CasualStage::Hint("Records", canvas, "", {500, 120}, {0, -360}, 26);
}

}  // namespace

void SuiteModes::Start() {
  const suite::GlobalData* data = suite::GlobalData::share.get();
  // Without the label or the shared data the line simply stays empty.
  if (!wallet || !data) return;
  const std::string text = "Coins " + std::to_string(data->GetUserMoney(suite::MoneyType::Coin)) +
                     "   Cash " + std::to_string(data->GetUserMoney(suite::MoneyType::Cash));
  wallet->SetText(text);
}

// Straight onto the court.
void SuiteModes::Enter(int court) {
  // Set before the load, so that the court's menu button leads back to this scene.
  suite::CourtHud::menuScene = kScene;
  sv::SceneManager::LoadScene(suite::SceneNames::Court(court));
}

void SuiteModes::Register() { sv::SceneManager::Register({-1, kScene, &Build}); }

}  // namespace devscenes
