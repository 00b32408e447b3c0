#include "tests/hub/ChainFixture.h"

#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/HomeScene.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdsSystem.h"
#include "platform/ui/Text.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

void BuildGame(int game, bool withController) {
  ChainCanvas::Add(game);
  if (!withController) return;
  auto* controller = sv::GameObject::Create("GameController")->AddComponent<StandInGame>();
  controller->nextScene = game == HandOffs::kLastGame ? 1 : game + 1;
}

void RegisterGame(int game, bool withController) {
  // The two values are captured by copy, because the builder runs at a later scene load, when this
  // call has long returned.
  sv::SceneManager::Register({game, "Game" + std::to_string(game),
                              [game, withController](sv::Scene&) { BuildGame(game, withController); }});
}

}  // namespace

template <int Tag>
void StandIn<Tag>::next() {
  ++handOffs;
  sv::SceneManager::LoadScene(nextScene);
}
// next() is defined in this source file, so other tests can link only to the tags instantiated
// here. A third tag needs its own line.
template class StandIn<0>;
template class StandIn<1>;

ChainTest::ChainTest() {
  // The counters are static and would carry over from the test before.
  StandInGame::handOffs = 0;
  AbsentGame::handOffs = 0;
  for (int game = HandOffs::kFirstGame; game <= HandOffs::kLastGame; ++game) {
    HandOffs::Register(game, StandInGame::instance, &StandInGame::next);
    RegisterGame(game, true);
  }
  sv::SceneManager::Register({HomeScene::kBuildIndex, HomeScene::kName, &HomeScene::Build});
}

ChainTest::~ChainTest() {
  for (int game = HandOffs::kFirstGame; game <= HandOffs::kLastGame; ++game) {
    HandOffs::Unregister(game);
  }
}

void ChainTest::Enter(int game, bool withController) {
  // Registers the scene anew under the same index, so this choice of controller takes the place of
  // the constructor's; it has to come before the load.
  RegisterGame(game, withController);
  t.LoadScene(game);
  t.Step();
}

void ChainTest::EnterHome() {
  t.LoadScene(HomeScene::kBuildIndex);
  t.Step();
}

MainCanvasScript& ChainTest::canvas() const { return *MainCanvasScript::instance; }

int ChainTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

std::string ChainTest::LevelLabel() const { return canvas().levelText->text(); }

int ChainTest::Stored(const std::string& key, int fallback) {
  return sv::Prefs::GetInt(key, fallback);
}

sv::SimulatedAdNetwork& ChainTest::network() {
  return *t.app().System<sv::AdsSystem>().network();
}

void ChainTest::Press(const std::string& buttonName) {
  // A failed ASSERT returns from this helper only, so the calling test goes on after a missing
  // button.
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, buttonName)) << "no live button " << buttonName;
}

void ChainTest::ShowWinPanel() const { canvas().LevelComplete->SetActive(true); }

void ChainTest::ShowFailPanel() const { canvas().LevelFailed->SetActive(true); }

void ChainTest::WatchVideo() {
  // The second argument bounds the wait to one second more than the video lasts.
  t.StepUntil([this] { return network().secondsLeft() <= 0; },
              sv::SimulatedAdNetwork::kRewardedSeconds + 1);
  // The reward event arrives at the next frame; the skip's scene load ends that frame.
  t.Step(2);
}

void ChainTest::CloseAd() {
  const sv::Rect close = sv::AdsSystem::CloseButtonRect();
  t.Tap({close.x + close.width / 2, close.y + close.height / 2});
}

}  // namespace hub::test
