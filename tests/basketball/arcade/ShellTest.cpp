#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKUIManager.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/Arcade_StartUIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "platform/time/Time.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

class ShellTest : public ArcadeTest {
 protected:
  void Start() {
    t.LoadScene(std::string_view(ArcadeShell::kStartScene));
    t.Step(2);
  }
  static sv::GameObject& Settings() { return *Arcade_StartUIController::s_instance->settingLayer; }
  static std::string Active() { return sv::SceneManager::GetActiveScene().name(); }
};

TEST_F(ShellTest, StartStoreAndBackThenThroughTheLoadingScreenToTheStage) {
  Start();
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), Arcade_BSKGameConfig::s_Instance->gameTimeScale);
  ASSERT_TRUE(Press("BallsButton"));
  t.Step(2);
  EXPECT_EQ(Active(), ArcadeShell::kBallScene);
  ASSERT_TRUE(Press("BackButton"));
  t.Step(2);
  EXPECT_EQ(Active(), ArcadeShell::kStartScene);
  ASSERT_TRUE(Press("PlayButton"));
  t.Step(2);
  EXPECT_EQ(Active(), ArcadeShell::kLoadingScene);
  EXPECT_TRUE(sv::Debug::Contains("======Start Loading======"));
  ASSERT_TRUE(t.StepUntil([] { return Active() == ArcadeScene::kStaticName; }, 3));
  EXPECT_TRUE(sv::Debug::Contains("======End Loading======"));
}

TEST_F(ShellTest, TheSettingsPanelSwitchesMusicAndSound) {
  Start();
  ASSERT_TRUE(Press("SettingButton"));
  t.Step();
  ASSERT_TRUE(Settings().activeSelf());
  ASSERT_TRUE(Press("MusicButton"));
  ASSERT_TRUE(Press("SoundButton"));
  EXPECT_FALSE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
  EXPECT_FALSE(Arcade_BSKGameConfig::s_Instance->IsAudioOn());
  ASSERT_TRUE(Press("MusicButton"));
  EXPECT_TRUE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
  ASSERT_TRUE(Press("CloseButton"));
  t.Step();
  EXPECT_FALSE(Settings().activeSelf());
}

TEST_F(ShellTest, AValueBelowOneSwitchesASettingOff) {
  Start();
  auto& ui = *Settings().GetComponentInChildren<Arcade_BSKUIManager>(true);
  ui.MusicSetting(0.6f);
  EXPECT_FALSE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
  ui.MusicSetting(1);
  EXPECT_TRUE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
}

TEST_F(ShellTest, HostCallbacksOnTheStartScreenDoNothingHarmful) {
  Start();
  sv::HostBridge::Send("Arcade_GameSDKManager", "OnMessageVideoRelive", "10");
  sv::HostBridge::Send("Arcade_GameSDKManager", "OnMessageVideoReward", "50");
  t.Step();
  EXPECT_EQ(sv::Prefs::GetInt(Arcade_BSKGameConfig::kCoinKey, 0), 0);
  EXPECT_TRUE(sv::Debug::Contains("no arcade stage is playing"));
}

}  // namespace
}  // namespace arcade::test
