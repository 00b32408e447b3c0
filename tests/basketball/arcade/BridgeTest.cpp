/*
 * Checks how text sent by the host reaches the arcade's bridge object and what the game then does
 * with it. A test enters or plays a stage, sends a method name and a text through the host bridge,
 * lets a frame pass, and reads the outcome from the bridge, the stage, the stored coins or the
 * log. Coin answers are matched against requests made earlier through the same bridge object, so
 * the order of requests and answers decides what is paid.
 */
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
  // The frame stepped after the send lets the message take effect, so a test can check the result
  // as soon as this returns.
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

TEST_F(BridgeTest, CoinRewardsNeedAMatchingRequestAndAWholeNumberUpToTheDearestBall) {
  Enter(ArcadeScene::kStaticGame);
  Arcade_GameSDKManager& bridge = *Arcade_GameSDKManager::s_instance;
  constexpr int kNone = -1;
  constexpr int kCoins = Arcade_GameSDKManager::kVideoCoins;
  constexpr int kDouble = Arcade_GameSDKManager::kVideoDoubleUp;
  constexpr int kOffer = Arcade_GameSDKManager::kOffer;
  struct Case {
    int ask;  // the request made first, if any
    const char* method;
    const char* text;
    int coins;  // the balance after it
  };
  ASSERT_EQ(Arcade_GameSDKManager::MaxCoinReward(), 100) << "the fixture's dearest ball";
  // The rows run on one stage and share one balance, so each `coins` is a running total and the
  // order matters. Row two has no request left to answer, so 25 stays 25. Row three asks for a
  // double-up but gets a plain video reward, which does not match; that request stays open and
  // lets row four, which asks for nothing, raise 25 to 50.
  for (const Case& c : {Case{kCoins, "OnMessageVideoReward", "25", 25},
                        Case{kNone, "OnMessageVideoReward", "25", 25},
                        Case{kDouble, "OnMessageVideoReward", "25", 25},
                        Case{kNone, "OnMessageVideoDoubleUp", "25", 50},
                        Case{kOffer, "OnMessageOfferReward", "+50", 100},
                        Case{kDouble, "OnMessageVideoDoubleUp", "-40", 100},
                        Case{kCoins, "OnMessageVideoReward", "12abc", 100},
                        Case{kCoins, "OnMessageVideoReward", "", 100},
                        Case{kCoins, "OnMessageVideoReward", "101", 100},
                        Case{kCoins, "OnMessageVideoReward", "99999999999999", 100},
                        Case{kCoins, "OnMessageVideoReward", "100", 200},
                        Case{kDouble, "OnMessageVideoDoubleUp", "0", 200}}) {
    if (c.ask == kOffer) bridge.ShowOffer();
    else if (c.ask != kNone) bridge.ShowVideo(c.ask, 0);
    Host(c.method, c.text);
    EXPECT_EQ(sv::Prefs::GetInt("Coin", 0), c.coins) << c.method << " " << c.text;
  }
  // The five refused texts are "-40", "12abc", the empty one, "101" and "99999999999999". A "0" is
  // accepted and adds nothing, "+50" counts as 50, and an answer without its request is not logged
  // under this message.
  EXPECT_EQ(sv::Debug::Count("is not a coin amount"), 5u);
  // Eight plain video rewards arrived for six such requests; the two unasked ones must not push
  // the count below zero.
  EXPECT_EQ(bridge.Pending(kCoins), 0) << "every answer, even a refused one, uses its request up";
}

TEST_F(BridgeTest, UnansweredRequestsOweOnlyAFewAnswers) {
  Enter(ArcadeScene::kStaticGame);
  Arcade_GameSDKManager& bridge = *Arcade_GameSDKManager::s_instance;
  // Ten requests without an answer leave three open, so at most three late answers could still be
  // paid.
  for (int i = 0; i < 10; ++i) bridge.ShowOffer();
  EXPECT_EQ(bridge.Pending(Arcade_GameSDKManager::kOffer), 3);
}

TEST_F(BridgeTest, AReliveNeedsAnOpenOfferAndANumberThatIsNotPositiveGivesTheAuthoredTime) {
  Play(ArcadeScene::kStaticGame);
  Host("OnMessageVideoRelive", "20");
  EXPECT_FALSE(stage().hasRelive) << "no offer is open";
  EXPECT_TRUE(sv::Debug::Contains("offers no relive now"));
  // The relive offer opens once the time is used up, which is why the same message is refused
  // before this and accepted after it.
  RunOutTheClock();
  ASSERT_TRUE(stage().reliveLayer->activeSelf());
  // A text that is not a number takes the same way as a number that is not positive: the stage's
  // own relive time is used, since zero seconds would end the game again at once.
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
  // Read after the single frame that Host steps, before the running clock can take a second off
  // the 7.
  EXPECT_EQ(stage().timeLeft, 7);
  EXPECT_FALSE(stage().reliveLayer->activeSelf());
}

TEST_F(BridgeTest, CallbacksWithoutAStageDoNothing) {
  // The scene holds the bridge object and nothing else of the arcade. It must carry the name that
  // Host sends to.
  t.LoadScene("shop", [](sv::Scene&) {
    sv::GameObject::Create(kBridge)->AddComponent<Arcade_GameSDKManager>();
  });
  Host("OnMessageVideoRelive", "10");
  EXPECT_TRUE(sv::Debug::Contains("no arcade stage is playing"));
  Host("OnMessageVideoReward", "10");
  EXPECT_EQ(sv::Prefs::GetInt("Coin", 0), 0) << "no configuration to pay into";
}

TEST_F(BridgeTest, TheFriendsScoresAndAPictureComeFromTheHostsText) {
  Enter(ArcadeScene::kStaticGame);
  // Held by reference for the whole test, so every later message shows through it without asking
  // for the list again.
  const auto& friends = Arcade_GameSDKManager::s_instance->GetFacebookRankList();
  Host("OnMessageFacebookGetScore",
       R"({"result": {"data": [{"user": {"id": "7", "name": "Ann"}, "score": 120},
                               {"user": {"id": "9", "name": "Bo"}, "score": 80}, "junk",
                               {"score": "high"}]}})");
  // Four entries arrive and "junk" is dropped, so the entry without a user moves up to index 2.
  ASSERT_EQ(friends.size(), 3u) << "an entry that is not an object is skipped";
  EXPECT_EQ(friends[0].name, "Ann");
  EXPECT_EQ(friends[1].id, "9");
  EXPECT_EQ(friends[1].score, 80);
  EXPECT_EQ(friends[2].score, 0) << "a score that is not a number counts 0";
  Host("OnMessageFacebookGetUserInfo",
       R"({"user": {"id": "9", "picture": {"data": {"url": "https://pics/bo.png"}}}})");
  // The picture finds its friend by id: "9" is Bo at index 1, and Ann's entry stays untouched.
  EXPECT_EQ(friends[1].imageSource, "https://pics/bo.png");
  EXPECT_EQ(friends[0].imageSource, "");
  // The texts fail at different depths: no JSON at all, a list at the root, and a number where the
  // list of scores belongs. The first must clear the three friends stored above instead of leaving
  // old scores on show. The user info call has no check of its own; it only has to get through the
  // broken text.
  for (const char* broken : {"not json", "[1, 2]", R"({"a": {"data": 5}})"}) {
    Host("OnMessageFacebookGetScore", broken);
    EXPECT_TRUE(friends.empty()) << broken;
    Host("OnMessageFacebookGetUserInfo", broken);
  }
  EXPECT_TRUE(sv::Debug::Contains("no score list in the host's text"));
}

}  // namespace
}  // namespace arcade::test
