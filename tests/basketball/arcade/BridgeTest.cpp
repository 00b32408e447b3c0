#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

constexpr const char* kBridge = "Arcade_GameSDKManager";

class BridgeTest : public ArcadeTest {
 protected:
  void Host(const std::string& method, const std::string& text) {
    sv::HostBridge::Send(kBridge, method, text);
    t.Step();
  }
};

TEST_F(BridgeTest, TheHostSaysWhetherAVideoCanBeShown) {
  Enter(ArcadeScene::kStaticGame);
  t.Step(2);
  EXPECT_TRUE(Arcade_GameSDKManager::s_instance->HasVideo()) << "the stand-in host told it";
  Host("OnMessageCheckVideo", "false");
  EXPECT_FALSE(Arcade_GameSDKManager::s_instance->HasVideo());
  Host("OnMessageGoogleLogin", "true");
  EXPECT_TRUE(Arcade_GameSDKManager::s_instance->GetGoogleLoginStatus());
}

TEST_F(BridgeTest, CoinRewardsMustBeWholeNumbersInRange) {
  Enter(ArcadeScene::kStaticGame);
  struct Case {
    const char* method;
    const char* text;
    int coins;  // the balance after it
  };
  for (const Case& c : {Case{"OnMessageVideoReward", "250", 250},
                        Case{"OnMessageOfferReward", "+50", 300},
                        Case{"OnMessageVideoDoubleUp", "-40", 300},
                        Case{"OnMessageVideoReward", "12abc", 300},
                        Case{"OnMessageVideoReward", "", 300},
                        Case{"OnMessageVideoReward", "100001", 300},
                        Case{"OnMessageVideoReward", "99999999999999", 300},
                        Case{"OnMessageVideoDoubleUp", "0", 300}}) {
    Host(c.method, c.text);
    EXPECT_EQ(sv::Prefs::GetInt("Coin", 0), c.coins) << c.method << " " << c.text;
  }
  EXPECT_EQ(sv::Debug::Count("is not a coin amount"), 5u);
}

TEST_F(BridgeTest, AReliveNeedsAnOpenOfferAndANumberThatIsNotPositiveGivesTheAuthoredTime) {
  Play(ArcadeScene::kStaticGame);
  Host("OnMessageVideoRelive", "20");
  EXPECT_FALSE(stage().hasRelive) << "no offer is open";
  EXPECT_TRUE(sv::Debug::Contains("offers no relive now"));
  RunOutTheClock();
  ASSERT_TRUE(stage().reliveLayer->activeSelf());
  Host("OnMessageVideoRelive", "soon");
  EXPECT_TRUE(stage().hasRelive);
  EXPECT_EQ(stage().timeLeft, stage().reliveTime);
  EXPECT_TRUE(sv::Debug::Contains("would end at once"));
  ASSERT_TRUE(t.StepUntil([this] { return stage().timeLeft < stage().reliveTime; }, 1.5f))
      << "the clock runs again";
}

TEST_F(BridgeTest, AReliveFromTheHostWithTheSecondsItNames) {
  Play(ArcadeScene::kStaticGame);
  RunOutTheClock();
  Host("OnMessageVideoRelive", "7");
  EXPECT_EQ(stage().timeLeft, 7);
  EXPECT_FALSE(stage().reliveLayer->activeSelf());
}

TEST_F(BridgeTest, CallbacksWithoutAStageDoNothing) {
  t.LoadScene("shop", [](sv::Scene&) {
    sv::GameObject::Create(kBridge)->AddComponent<Arcade_GameSDKManager>();
  });
  Host("OnMessageVideoRelive", "10");
  EXPECT_TRUE(sv::Debug::Contains("no arcade stage is playing"));
  Host("OnMessageVideoReward", "10");
  EXPECT_EQ(sv::Prefs::GetInt("Coin", 0), 0) << "no configuration to pay into";
}

}  // namespace
}  // namespace arcade::test
