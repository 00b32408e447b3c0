/*
 * Checks the static calls through which game code asks things of the phone, and the callbacks that
 * come back. An attached test host answers from tables such as `longs` and records in `sent` the
 * calls it receives, by method name and arguments. Callbacks go the other way, through
 * sv::HostBridge::Send to the game object named "Platform", and the tests step the app before they
 * read the result. Settings, the career record and the kind of reward are shared through
 * AppManager::instance, so the tests that touch them load the root scene first.
 */
#include <gtest/gtest.h>

#include "tests/baseball/foundation/fixtures/EconomyFixture.h"
#include "tests/baseball/foundation/fixtures/RootFixture.h"
#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyAdsData.h"
#include "baseball/foundation/save/StadiumData.h"
#include "platform/log/Debug.h"

namespace baseball::testing {
namespace {

using PlatformTest = RootTest;
using Args = sv::HostActivity::Arguments;

TEST_F(PlatformTest, WithoutAHostEveryQueryAnswersItsDefault) {
  EXPECT_FALSE(Platform::IsVexaAdsReady());
  EXPECT_FALSE(Platform::CanShowVexaAds());
  EXPECT_FALSE(Platform::IsFullScreenSmallReady());
  EXPECT_FALSE(Platform::IsFullScreenSmallShowing());
  EXPECT_EQ(Platform::GetServerTime(), -1);
  EXPECT_EQ(Platform::GetTimeLeft(), -1);
  EXPECT_EQ(Platform::GetBonusDayCount(), 0);
  EXPECT_EQ(Platform::GetBonusAlreadyGet(), 0);
  EXPECT_EQ(Platform::GetPhoneModel(), "");
  Platform::ShowVexaAds();
  EXPECT_FALSE(Platform::IsRewardPending());  // nothing was asked of anybody
  // The event still reaches the log, under its enum names, when there is no host to receive it.
  Platform::FlurryLogEvent(Flurry::Season, FlurryType::SeasonStart, 3);
  EXPECT_TRUE(sv::Debug::Contains("Season SeasonStart 3"));
  EXPECT_EQ(sv::Debug::Lines().back().level, sv::LogLevel::Info);  // shown by default
}

// The career's server-time readers ask the same host as Platform: with a host attached, gem
// videos pay and the field gets ready.
TEST_F(PlatformTest, TheHostsServerTimeReachesTheCareerRules) {
  MyAdsData ads;
  StadiumData field;
  EXPECT_FALSE(ads.IsChips());
  EXPECT_FALSE(field.IsReady());
  auto host = AttachHost();
  host->longs["internalGetServerTime"] = 1'715'688'000;
  // The host's figure is multiplied by 10,000,000, with no epoch offset added: 1,715,688,000
  // becomes 17,156,880,000,000,000.
  EXPECT_EQ(Clock::ServerTime(), 17'156'880'000'000'000);
  EXPECT_EQ(Platform::GetServerTime(), Clock::ServerTime());
  EXPECT_TRUE(ads.IsChips());
  EXPECT_TRUE(field.IsReady());
  // -1 means that no server time is known. Both rules must then refuse, although they agreed a
  // moment ago.
  host->longs["internalGetServerTime"] = -1;
  EXPECT_FALSE(ads.IsChips());
  EXPECT_FALSE(field.IsReady());
}

TEST_F(PlatformTest, CallsTheHostByNameWithItsValues) {
  auto host = AttachHost();
  host->longs["internalGetServerTime"] = 1'600'000'000;
  EXPECT_EQ(Platform::GetServerTime(), 16'000'000'000'000'000);
  host->longs["internalGetServerTime"] = -1;
  EXPECT_EQ(Platform::GetServerTime(), -1);

  // Emptying the record makes index 0 the first call under test, whatever was sent before.
  host->sent.clear();
  Platform::FlurryLogEvent(Flurry::Cup, FlurryType::CupResult, 4);
  ASSERT_EQ(host->sent.size(), 1u);
  EXPECT_EQ(host->sent[0].method, "flurryLogEvent");
  EXPECT_EQ(host->sent[0].arguments,
            (Args{static_cast<int>(Flurry::Cup), static_cast<int>(FlurryType::CupResult), 4}));

  host->sent.clear();
  Platform::ShowFullScreenSmall();
  ASSERT_EQ(host->sent.size(), 2u);  // the analytics event first
  EXPECT_EQ(host->sent[0].arguments[1], sv::HostActivity::Argument(0));  // Ads_show
  EXPECT_EQ(host->sent[1].method, "internalShowFullScreenSmall");
  EXPECT_TRUE(sv::Debug::Contains("View Ads_show 0"));

  host->sent.clear();
  Platform::cancleAllNotification();
  ASSERT_EQ(host->Count("internalCancelNotification"), 3u);
  // Ids 0, 1 and 2 are cancelled in that order. The index can double as the expected argument only
  // because `sent` was cleared just before.
  for (int id = 0; id < 3; ++id) EXPECT_EQ(host->sent[id].arguments, (Args{id}));

  EXPECT_EQ(Platform::notification[static_cast<int>(Platform::Notification::HintLogin)],
            "You team is ready for next perfect inning!");
  Platform::IsFullScreenSmallReady();
  // The call is matched by this text, which has a single l in "Ful" unlike the C++ method name, so
  // the two spellings cannot be swapped for each other.
  EXPECT_EQ(host->Count("internalIsFulScreenSmallReady"), 1u);
}

TEST_F(PlatformTest, NotificationsFollowTheSettingsSwitch) {
  auto host = AttachHost();
  LoadRootScene("menu");
  app->Step();
  Platform::setNotification(1, true, 5 * GlobeData::hourTime, Platform::notification[1]);
  ASSERT_EQ(host->Count("internalSetNotification"), 1u);
  // The bool goes out as the int 1 and the time as a 64-bit value, and a title is put before the
  // text. The argument types count in the comparison as well as the values.
  EXPECT_EQ(host->sent.back().arguments,
            (Args{1, 1, int64_t{5 * GlobeData::hourTime}, std::string("Slugvane"),
                  std::string("Daily Bonus is ready for you, come and play!")}));
  // With the switch off nothing more may go out, so the count below stays at the 1 from the first
  // call.
  AppManager::instance->StoreManager->settingData->notification = false;
  Platform::setNotification(0, false, 10, "x");
  EXPECT_EQ(host->Count("internalSetNotification"), 1u);
}

TEST_F(PlatformTest, AWatchedVideoPaysOnlyWhenOneWasAskedFor) {
  auto host = AttachHost();
  LoadRootScene("menu", [](sv::Scene&) {
    // Callbacks are addressed by object name, so it must equal the first argument of
    // HostBridge::Send.
    sv::GameObject::Create("Platform")->AddComponent<Platform>();
  });
  app->Step();
  const MyTeamData& career = *AppManager::instance->StoreManager->myTeamData;
  const int flushesBefore = flushes;

  sv::HostBridge::Send("Platform", "OnVexaAdsSuccess", "");
  app->Step();
  EXPECT_EQ(career.money, 0);
  EXPECT_TRUE(sv::Debug::Contains("not asked for"));

  Platform::ShowVexaAds();
  EXPECT_EQ(host->Count("playRewarded"), 1u);
  EXPECT_TRUE(Platform::IsRewardPending());
  // The first callback uses up the pending request, so the second finds none: 100 is paid, not
  // 200, and the career is flushed once.
  sv::HostBridge::Send("Platform", "OnVexaAdsSuccess", "");
  sv::HostBridge::Send("Platform", "OnVexaAdsSuccess", "");  // a repeated callback
  app->Step();
  EXPECT_EQ(career.money, 100);
  EXPECT_EQ(flushes, flushesBefore + 1);

  // This flag turns the reward from money into a gem. The gem also counts in adsData.getNum, while
  // the money stays at the 100 already earned.
  AppManager::instance->isChips = true;
  Platform::ShowVexaAds();
  sv::HostBridge::Send("Platform", "OnVexaAdsSuccess", "");
  app->Step();
  EXPECT_EQ(career.gem, 1);
  EXPECT_EQ(career.adsData.getNum, 1);
  EXPECT_EQ(career.money, 100);
}

TEST_F(PlatformTest, AWatchedVideoRedrawsTheShellAndShowsWhatItPaid) {
  AttachHost();
  LoadRootScene("menu", [](sv::Scene&) {
    sv::GameObject::Create("Platform")->AddComponent<Platform>();
    sv::GameObject::Create("ShellManager")->AddComponent<RecordingShell>();
  });
  app->Step();
  auto* shell = static_cast<RecordingShell*>(ShellBridge::Current());
  ASSERT_NE(shell, nullptr);
  // Starting the scene may already have refreshed the menu, so only the growth from here on is
  // checked.
  const int refreshesBefore = shell->topMenuRefreshes;
  // false is the money reward and true the gem reward; the shell must be told which one was paid,
  // in order.
  for (bool chips : {false, true}) {
    AppManager::instance->isChips = chips;
    Platform::ShowVexaAds();
    sv::HostBridge::Send("Platform", "OnVexaAdsSuccess", "");
    app->Step();
  }
  EXPECT_EQ(shell->videoRewards, (std::vector<bool>{false, true}));
  EXPECT_EQ(shell->topMenuRefreshes, refreshesBefore + 2);
}

TEST_F(PlatformTest, ALaterBridgeObjectRemovesItself) {
  sv::GameObject* first = nullptr;
  app->LoadScene("one", [&](sv::Scene&) {
    first = sv::GameObject::Create("Platform");
    first->AddComponent<Platform>();
  });
  app->LoadScene("two", [](sv::Scene&) {
    sv::GameObject::Create("Platform")->AddComponent<Platform>();
  });
  app->Step();
  ASSERT_TRUE(Platform::Instance());
  EXPECT_EQ(Platform::Instance()->gameObject(), first);
  // The second object is gone, and the first, which outlived the change of scene, is not among the
  // objects of scene "two".
  EXPECT_TRUE(sv::SceneManager::GetActiveScene().objects().empty());
}

}  // namespace
}  // namespace baseball::testing
