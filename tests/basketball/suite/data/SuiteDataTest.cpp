#include <gtest/gtest.h>

#include "basketball/suite/data/BasketBall_Ball.h"
#include "basketball/suite/data/CDManager.h"
#include "basketball/suite/data/GameBMGController.h"
#include "basketball/suite/data/GameController.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/RewardCenter.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

// The suite's global object on a fresh store.
class SuiteData : public ::testing::Test {
 protected:
  // A run of its own: the catalogue fills again.
  SuiteData() {
    BasketBall_Ball::all.clear();
    t.LoadScene("Empty", [](sv::Scene&) { SuiteGlobal::Ensure(); });
    t.Step();
  }
  ~SuiteData() override { CDManager::localNow = [] { return std::time(nullptr); }; }
  GlobalData& data() { return *GlobalData::share; }

  sv::test::TestApp t;
};

TEST_F(SuiteData, FirstRunDefaults) {
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), 0);
  EXPECT_EQ(data().GetUserMoney(MoneyType::Cash), 0);
  EXPECT_EQ(GlobalData::UsingBall(), 1);
  EXPECT_FALSE(sv::Prefs::HasKey("Music"));
  EXPECT_TRUE(GlobalData::IsBMGOn());
  EXPECT_TRUE(GlobalData::IsAudioOn());
  EXPECT_EQ(sv::Prefs::GetInt("Music"), 1);
  EXPECT_EQ(sv::Prefs::GetInt("Audio"), 1);
  ASSERT_NE(data().Player(), nullptr);
  EXPECT_EQ(data().Player()->name, "???");
  EXPECT_EQ(data().Player()->id, "1111");
  for (int type = -1; type <= 6; ++type) EXPECT_EQ(data().GetSingleRecord(static_cast<SingleType>(type)), 0);
  const ChallengeProgress progress = data().GetChallengeProgress();
  EXPECT_EQ(progress.level, 0);
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level", -1), 0);
  EXPECT_EQ(sv::Prefs::GetInt("CD_Score", -1), 0);
  sv::Prefs::SetInt("Music", 2);
  EXPECT_FALSE(GlobalData::IsBMGOn());
  // A stored progress no game can reach starts over.
  sv::Prefs::SetInt("CD_Level", -3);
  EXPECT_EQ(data().GetChallengeProgress().level, 0);
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level"), 0);
  // One at the limit reads as the highest level, so the next one still counts.
  sv::Prefs::SetInt("CD_Level", 2147483647);
  EXPECT_EQ(data().GetChallengeProgress().level, GlobalData::kMaxChallengeLevel);
}

// A payment the wallet cannot cover is refused and changes nothing; the exact price leaves 0.
TEST_F(SuiteData, WalletRefusesAPaymentItCannotCover) {
  ASSERT_TRUE(data().AddUserMoney(MoneyType::Coin, 20));
  EXPECT_FALSE(data().AddUserMoney(MoneyType::Coin, -30));
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), 20);
  EXPECT_TRUE(data().AddUserMoney(MoneyType::Coin, -20));
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), 0);
  EXPECT_FALSE(data().AddUserMoney(MoneyType::Cash, -1));
  EXPECT_TRUE(data().AddUserMoney(MoneyType::None, -5));
  EXPECT_EQ(data().GetUserMoney(MoneyType::None), 0);
  data().SingleRecordFlush(SingleType::NONE, 50);
  EXPECT_EQ(data().GetSingleRecord(SingleType::NONE), 0);
  EXPECT_EQ(data().GetClassicPrize(0), 2 * data().GetClassicEntryFee(0));
  EXPECT_EQ(data().GetTouramentPrize(4), 4 * data().GetTouramentEntryFee(4));
  EXPECT_EQ(data().GetClassicEntryFee(9), 0);
}

// The catalogue files each ball by its place from 1; the free ball is owned from the start.
// Ownership reads "true" in any letter case and anything else as not owned.
TEST_F(SuiteData, CatalogueAndOwnership) {
  ASSERT_GE(BasketBall_Ball::all.size(), 2u);
  const BallProfile& free = *BasketBall_Ball::GetProfile(1);
  EXPECT_EQ(free.price, 0);
  EXPECT_TRUE(free.IsBuy());
  EXPECT_EQ(sv::Prefs::GetString(free.OwnedKey()), "True");
  const BallProfile& second = *BasketBall_Ball::GetProfile(2);
  EXPECT_EQ(second.id, 2);
  EXPECT_FALSE(second.IsBuy());
  EXPECT_EQ(BasketBall_Ball::GetProfile(99), nullptr);
  for (const auto& [text, owned] : {std::pair{"TRUE", true}, std::pair{"false", false}, std::pair{"yes", false}}) {
    sv::Prefs::SetString(second.OwnedKey(), text);
    EXPECT_EQ(second.IsBuy(), owned) << text;
  }
  EXPECT_EQ(sv::GameObject::Find("BallCatalogue")->transform()->childCount(), 0);
}

TEST_F(SuiteData, CoolDownCarriesAcrossRunsByTheStoredStart) {
  std::time_t now = 1'700'000'000;
  CDManager::localNow = [&now] { return now; };
  auto& timer = *sv::GameObject::Create("Timer")->AddComponent<CDManager>();
  timer._CD = 300;
  timer._name = "CD_Test";
  timer.StartCD();
  EXPECT_TRUE(timer.CheckCD());
  // Closed for 100 s: 200 s left on the next start.
  now += 100;
  auto& later = *sv::GameObject::Create("Later")->AddComponent<CDManager>();
  later._CD = 300;
  later._name = "CD_Test";
  later.LocalCD();
  EXPECT_TRUE(later.IsInCD());
  EXPECT_EQ(CDManager::TransToDataTime(later.GetLeftTime()), "03:20");
  // A start in the future (the clock set back) runs, with more than the whole cool-down left.
  now -= 1000;
  later.LocalCD();
  EXPECT_TRUE(later.IsInCD());
  EXPECT_GT(later.GetLeftTime(), 300);
  for (const char* garbage : {"yesterday", "2026-13-45 99:99:99", "2026-01-01 10:00:00 extra"}) {
    sv::Prefs::SetString("CD_Test", garbage);
    later.LocalCD();
    EXPECT_FALSE(later.IsInCD()) << garbage;
  }
  EXPECT_EQ(CDManager::TransToDataTime(75.9f), "01:15");
  EXPECT_EQ(CDManager::TransToDataTime(3600), "60:00");
  EXPECT_EQ(CDManager::TransToDataTime(0), "00:00");
}

TEST_F(SuiteData, MusicFadeEndsExactlyAtItsTarget) {
  GameBMGController& music = *GameBMGController::share;
  EXPECT_FLOAT_EQ(music.audioSource->volume, 0.2f);
  music.PlayOutGame();
  EXPECT_TRUE(music.audioSource->isPlaying());
  t.StepSeconds(0.5f);
  EXPECT_GT(music.audioSource->volume, 0.5f);
  EXPECT_LT(music.audioSource->volume, 1);
  t.StepSeconds(0.5f);
  EXPECT_FALSE(music.IsFading());
  EXPECT_FLOAT_EQ(music.audioSource->volume, 1);
  music.PlayInGame();
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(music.audioSource->volume, 0.2f);
}

// The host's video reward pays only for a reward video the reward centre asked for.
TEST_F(SuiteData, VideoRewardPaysOnlyWhatWasAskedFor) {
  auto& center = *sv::GameObject::Create("RewardCenter")->AddComponent<RewardCenter>();
  center._videoReward = 7;
  t.Step();
  sv::HostBridge::Send(SuiteGlobal::kName, "OnMessageVideoReward", "");
  t.Step();
  EXPECT_EQ(data().GetUserMoney(MoneyType::Cash), 0);
  center.VideoRewardButtonCallback();
  EXPECT_EQ(GameSDKManager::share->Pending(GameSDKManager::kVideoReward), 0);
  sv::HostBridge::Send(SuiteGlobal::kName, "OnMessageCheckVideo", "true");
  t.Step();
  center.VideoRewardButtonCallback();
  sv::HostBridge::Send(SuiteGlobal::kName, "OnMessageVideoReward", "");
  sv::HostBridge::Send(SuiteGlobal::kName, "OnMessageVideoReward", "");
  t.Step();
  EXPECT_EQ(data().GetUserMoney(MoneyType::Cash), 7);
  // No game offers a relive: nothing happens.
  sv::HostBridge::Send(SuiteGlobal::kName, "OnMessageVideoRelive", "3");
  sv::HostBridge::Send(SuiteGlobal::kName, "OnMessageGoogleUserName", "Ada");
  t.Step();
  EXPECT_EQ(data().Player()->name, "Ada");
}

// The free coins come once per cool-down; the button shows the time left meanwhile. Without a
// host the video button offers nothing.
TEST_F(SuiteData, FreeCoinsOncePerCoolDown) {
  auto& center = *sv::GameObject::Create("RewardCenter")->AddComponent<RewardCenter>();
  center._timeReward = 100;
  center._freeCoinCD = sv::GameObject::Create("FreeCD")->AddComponent<CDManager>();
  center._freeCoinCD->_name = "CD_Free";
  center._videoCD = sv::GameObject::Create("VideoCD")->AddComponent<CDManager>();
  center._timeRewardButton = sv::GameObject::Create("Free")->AddComponent<sv::Button>();
  center._timeRewardText = sv::GameObject::Create("FreeText")->AddComponent<sv::Text>();
  center._videoRewardText = sv::GameObject::Create("VideoText")->AddComponent<sv::Text>();
  t.Step(2);
  EXPECT_TRUE(center._timeRewardButton->interactable());
  EXPECT_EQ(center._timeRewardText->text(), "100 Coin");
  EXPECT_FALSE(center._videoRewardText->gameObject()->activeSelf());
  center.TimeRewardButtonCallback();
  t.Step();
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), 100);
  EXPECT_FALSE(center._timeRewardButton->interactable());
  EXPECT_EQ(center._timeRewardText->text(), "04:59");
  t.StepSeconds(300);
  EXPECT_TRUE(center._timeRewardButton->interactable());
  EXPECT_EQ(center._timeRewardText->text(), "100 Coin");
}

}  // namespace
}  // namespace suite
