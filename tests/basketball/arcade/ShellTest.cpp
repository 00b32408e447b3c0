/*
 * Drives the arcade's screens from outside the stage: boot, start, store, settings and loading. A
 * test loads a scene, presses buttons by name or taps at screen points, steps the app, and then
 * reads the active scene's name, the stored switches, the log or the music player. The screens are
 * reached through static instances such as s_instance and s_Instance, so a scene has to be loaded
 * and stepped before a helper touches them. Objects that must survive a scene change are held by
 * reference or address across the load and compared afterwards.
 */
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKBmgController.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "basketball/arcade/Arcade_BSKUIManager.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/Arcade_Global.h"
#include "basketball/arcade/Arcade_StartUIController.h"
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tests/basketball/arcade/ArcadeFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace arcade::test {
namespace {

class ShellTest : public ArcadeTest {
 protected:
  // Two frames pass after the load so that the start scene's objects are in place before a test
  // reads their static instances.
  void Start() {
    t.LoadScene(std::string_view(ArcadeShell::kStartScene));
    t.Step(2);
  }
  // Dereferences the start screen's instance without a check, so Start() has to come first.
  static sv::GameObject& Settings() { return *Arcade_StartUIController::s_instance->settingLayer; }
  // The bars are looked up by path below the settings layer, under its child "rect". A name that
  // is not there would be a null dereference here, not a failed expectation.
  static sv::Slider& Bar(const char* name) {
    return *Settings().transform()->Find("rect/" + std::string(name))->gameObject()->GetComponent<sv::Slider>();
  }
  // Taps a quarter of the way in from one end of the slider.
  void TapSide(sv::Slider& bar, bool right) {
    // The handle's distance from the centre stands for half the slider's width, so the handle must
    // rest at one end when this is called; at the centre, half would be 0. With the centre at x
    // 300 and the handle at 400, half is 100 and the taps land at 351 or 249. The absolute value
    // makes it work from either end, which lets a test tap the same bar twice.
    const sv::Vector2 centre = *sv::test::UiHelpers::ScreenCenter(*bar.gameObject());
    const sv::Vector2 end = *sv::test::UiHelpers::ScreenCenter(*bar.handleRect->gameObject());
    const float half = std::abs(end.x - centre.x);
    t.Tap({centre.x + (right ? half : -half) * 0.5f + (right ? 1.0f : -1.0f), centre.y});
    t.Step();
  }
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
  // The loading screen moves on by itself, so the test waits for the stage's name with a limit
  // instead of a fixed number of frames.
  ASSERT_TRUE(t.StepUntil([] { return Active() == ArcadeScene::kStaticName; }, 3));
  EXPECT_TRUE(sv::Debug::Contains("======End Loading======"));
}

TEST_F(ShellTest, TheBootScreenKeepsOneMusicPlayerThroughTheArcadeAndDropsItAfter) {
  t.LoadScene(std::string_view(ArcadeShell::kBootScene));
  t.Step();
  // A reference rather than a plain pointer: it can still be tested after the object is destroyed,
  // which the last expectation of this test relies on.
  sv::Ref<Arcade_BSKBmgController> music = Arcade_BSKBmgController::s_Instance;
  ASSERT_TRUE(music);
  EXPECT_TRUE(t.StepUntil([] { return Active() == ArcadeShell::kStartScene; }, 0.6f))
      << "half a second of game time";
  t.Step();
  // The start screen follows the boot screen here, and the instance must still be the one made at
  // boot.
  EXPECT_EQ(Arcade_BSKBmgController::s_Instance.get(), music.get()) << "no second player";
  EXPECT_TRUE(music->IsPlaying(Arcade_BSKBmgController::kOutGame));
  ASSERT_TRUE(Press("BallsButton"));
  t.Step(2);
  ASSERT_EQ(Active(), ArcadeShell::kBallScene);
  EXPECT_TRUE(music->IsPlaying(Arcade_BSKBmgController::kOutGame)) << "the tune plays on";
  int players = 0;
  // The static instance can name one player at most, so a duplicate would not show there. Counting
  // the component over the world's objects finds it.
  for (sv::GameObject* object : sv::World::Get().AllObjects()) {
    players += object->GetComponent<Arcade_BSKBmgController>() != nullptr;
  }
  EXPECT_EQ(players, 1);
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(t.StepUntil([] { return Active() == ArcadeScene::kStaticName; }, 3));
  EXPECT_TRUE(music) << "kept at the stage";
  t.LoadScene(ArcadeScene::kStaticGame + 1);  // the next game of the chain
  t.Step(2);
  EXPECT_FALSE(music) << "the arcade's music goes with the arcade";
}

TEST_F(ShellTest, TheSettingsSlidersSwitchMusicAndSoundAndTheMusicStartsAgain) {
  Start();
  ASSERT_TRUE(Press("SettingButton"));
  t.Step();
  ASSERT_TRUE(Settings().activeSelf());
  sv::Slider& music = Bar("MUSICBar");
  sv::Slider& sound = Bar("SOUNDBar");
  EXPECT_EQ(music.value(), 1) << "the stored switches";
  Arcade_BSKBmgController& player = *Arcade_BSKBmgController::s_Instance;
  ASSERT_TRUE(player.IsPlaying(Arcade_BSKBmgController::kOutGame));
  // Both bars start at value 1, so these taps on the left side move them to the off end.
  TapSide(music, false);
  TapSide(sound, false);
  EXPECT_FALSE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
  EXPECT_FALSE(Arcade_BSKGameConfig::s_Instance->IsAudioOn());
  EXPECT_FALSE(player.IsPlaying(Arcade_BSKBmgController::kOutGame));
  // Sound is switched off through the source's volume, while the music switch above stops the tune
  // from playing.
  EXPECT_EQ(Arcade_BSKSoundController::data->GetComponent<sv::AudioSource>()->volume, 0);
  TapSide(music, true);
  EXPECT_TRUE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
  EXPECT_TRUE(player.IsPlaying(Arcade_BSKBmgController::kOutGame));
  ASSERT_TRUE(Press("CloseButton"));
  t.Step();
  EXPECT_FALSE(Settings().activeSelf());
}

TEST_F(ShellTest, MusicSwitchedOnAtAStagePlaysTheStageTune) {
  Play(ArcadeScene::kStaticGame);
  Arcade_BSKUIManager& ui = *sv::GameObject::Create("Buttons")->AddComponent<Arcade_BSKUIManager>();
  // Off and then on, so that the tune is started anew while a stage is active. The stage tune
  // kInGame is expected here, where the start screen's test expects kOutGame.
  ui.MusicSetting(0);
  ui.MusicSetting(1);
  EXPECT_TRUE(Arcade_BSKBmgController::s_Instance->IsPlaying(Arcade_BSKBmgController::kInGame));
}

TEST_F(ShellTest, AValueBelowOneSwitchesASettingOff) {
  Start();
  auto& ui = *Settings().GetComponentInChildren<Arcade_BSKUIManager>(true);
  // 0.6 would round to 1, so this tells a threshold at 1 apart from rounding to the nearer switch
  // position.
  ui.MusicSetting(0.6f);
  EXPECT_FALSE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
  ui.MusicSetting(1);
  EXPECT_TRUE(Arcade_BSKGameConfig::s_Instance->IsBMGOn());
}

TEST_F(ShellTest, HostCallbacksOnTheStartScreenDoNothingHarmful) {
  Start();
  // Host messages are addressed by object name and method name, with the argument as text. The
  // reward of 50 must leave the stored coins at 0 because no stage is there to take it.
  sv::HostBridge::Send("Arcade_GameSDKManager", "OnMessageVideoRelive", "10");
  sv::HostBridge::Send("Arcade_GameSDKManager", "OnMessageVideoReward", "50");
  t.Step();
  EXPECT_EQ(sv::Prefs::GetInt(Arcade_BSKGameConfig::kCoinKey, 0), 0);
  EXPECT_TRUE(sv::Debug::Contains("no arcade stage is playing"));
}

TEST_F(ShellTest, TheSelfMadeServicesObjectIsMadeOnceAndOutlivesSceneLoads) {
  Start();
  EXPECT_FALSE(sv::GameObject::Find(Arcade_Global::kName)) << "nothing in the arcade asks for it";
  // The first call to Get() makes the object, which is why the search by name has to come before
  // it. The reference is kept so that later calls and the scene change can be checked against the
  // same address.
  Arcade_Global& global = Arcade_Global::Get();
  EXPECT_EQ(&Arcade_Global::Get(), &global);
  EXPECT_TRUE(global.GetComponent<Arcade_BSKBmgController>());
  EXPECT_TRUE(global.GetComponent<Arcade_BSKSoundController>());
  EXPECT_TRUE(global.GetComponent<Arcade_BSKGameConfig>());
  global.DoSomeThings();
  ASSERT_TRUE(Press("BallsButton"));
  t.Step(2);
  ASSERT_EQ(Active(), ArcadeShell::kBallScene);
  EXPECT_EQ(Arcade_Global::instance.get(), &global);
  EXPECT_TRUE(sv::Debug::Contains("DoSomeThings"));
}

}  // namespace
}  // namespace arcade::test
