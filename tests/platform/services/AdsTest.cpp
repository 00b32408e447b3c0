/*
 * Drives the ads system against a simulated network inside a test application and counts what its
 * event handlers hear. A test asks for an ad through the SDK or the network and then steps frames,
 * because events are delivered from the frame loop. Most tests begin from a fixture that has a
 * scene, a fill, handlers and a started SDK. The fill, the draw recording and the time scale are
 * static state that tests set for the application they run.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenDraw.h"
#include "platform/services/AdsSystem.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// What an ads controller hears: every handler it registered, counted.
struct Heard {
  int started = 0, opened = 0, closed = 0, errors = 0, rewards = 0;
  // Leaves out `started`, so a test can expect a total of 0 even though the SDK itself has
  // started.
  int total() const { return opened + closed + errors + rewards; }
};

// The address of `heard` is the subscriber's key. Subscribing again with the same key must not add
// a second handler, which is why the tests expect counts of 1 after the fixture has registered
// twice.
void Listen(AdsSdk& sdk, AdEvents& events, Heard& heard) {
  events.opened.Subscribe(&heard, [&] { ++heard.opened; });
  events.closed.Subscribe(&heard, [&] { ++heard.closed; });
  events.error.Subscribe(&heard, [&](const std::string&) { ++heard.errors; });
}

struct AdsFixture {
  Heard banner, interstitial, rewarded;
  // Members are built in this order, so the application exists when the system and network are
  // looked up. It is also destroyed before the counters above, which its handlers write to.
  TestApp t;
  AdsSystem& system = t.app().System<AdsSystem>();
  AdsSdk& sdk = AdsSystem::Sdk();
  SimulatedAdNetwork& network = *system.network();

  // Fill and handlers are in place before Initialize, so nothing that the start sets off can run
  // ahead of them.
  explicit AdsFixture(AdFill fill = AdFill::Fill) {
    t.LoadScene("ads", [](Scene&) {});
    network.SetFill(fill);
    // A controller that registers twice, as one reloaded scene after another would.
    for (int i = 0; i < 2; ++i) {
      Listen(sdk, sdk.banner, banner);
      Listen(sdk, sdk.interstitial, interstitial);
      Listen(sdk, sdk.rewarded, rewarded);
      sdk.rewarded.rewardEarned.Subscribe(&rewarded, [this] { ++rewarded.rewards; });
    }
    sdk.SetConsent(true);
    // Adds the flag as 0 or 1, so a failed start is not counted.
    sdk.Initialize([this](bool ok, std::string) { banner.started += ok; });
  }
};

}  // namespace

TEST(Ads, RewardedVideoClosedEarlyGrantsNothing) {
  AdsFixture f;
  ASSERT_TRUE(f.sdk.IsRewardedVideoLoaded());
  f.sdk.ShowRewardedVideo();
  // Falls short of the 5 s at which a video pays, a moment the next test brackets.
  f.t.StepSeconds(4.5f);
  EXPECT_EQ(f.rewarded.opened, 1);
  EXPECT_FALSE(f.sdk.IsRewardedVideoLoaded());  // one at a time
  f.network.Close();
  // Runs well past 5 s in total, so a reward timer that survived the close would show up here.
  f.t.StepSeconds(6);
  EXPECT_EQ(f.rewarded.rewards, 0);
  EXPECT_EQ(f.rewarded.closed, 1);
  EXPECT_TRUE(f.sdk.IsRewardedVideoLoaded());
}

TEST(Ads, RewardedVideoWatchedToTheEndGrantsExactlyOneReward) {
  AdsFixture f;
  Time::SetTimeScale(0);  // a paused game: the video runs on real time
  f.sdk.ShowRewardedVideo();
  // Together with the next step this brackets the reward: none at 4.9 s, one at 5.1 s.
  f.t.StepSeconds(4.9f);
  EXPECT_EQ(f.rewarded.rewards, 0);
  f.t.StepSeconds(0.2f);
  EXPECT_EQ(f.rewarded.rewards, 1);
  EXPECT_FLOAT_EQ(f.network.secondsLeft(), 0);
  // The finished video stays open until it is closed. Neither the extra time nor the close may pay
  // a second time.
  f.t.StepSeconds(3);
  f.network.Close();
  f.t.Step(2);
  EXPECT_EQ(f.rewarded.rewards, 1);
  EXPECT_EQ(f.rewarded.opened, 1);
  EXPECT_EQ(f.rewarded.closed, 1);
  EXPECT_EQ(f.banner.started, 1);
}

TEST(Ads, WithEmptyFillNothingIsShownAndNoHandlerRuns) {
  AdsFixture f(AdFill::Empty);
  EXPECT_FALSE(f.sdk.IsBannerLoaded());
  EXPECT_FALSE(f.sdk.IsInterstitialLoaded());
  EXPECT_FALSE(f.sdk.IsRewardedVideoLoaded());
  // With nothing loaded, each show, close and hide call below must do nothing and raise no event.
  f.sdk.ShowBanner(BannerPosition::Bottom);
  f.sdk.ShowInterstitial();
  f.sdk.ShowRewardedVideo();
  f.t.StepSeconds(6);
  f.network.Close();
  f.sdk.HideBanner();
  f.t.Step(2);
  EXPECT_FALSE(f.network.bannerShown());
  EXPECT_EQ(f.network.fullScreen(), FullScreenAd::None);
  EXPECT_EQ(f.banner.total() + f.interstitial.total() + f.rewarded.total(), 0);
}

// Built without the fixture, which would already have initialised the SDK.
TEST(Ads, NothingIsLoadedBeforeTheSdkStartsAndHandlersRunInTheFrameLoop) {
  TestApp t;
  t.LoadScene("ads", [](Scene&) {});
  SimulatedAdNetwork& network = *t.app().System<AdsSystem>().network();
  network.SetFill(AdFill::Fill);
  EXPECT_FALSE(network.IsInterstitialLoaded());
  int opened = 0;
  network.interstitial.opened.Subscribe(&opened, [&] { ++opened; });
  network.Initialize(nullptr);
  network.ShowInterstitial();
  EXPECT_EQ(opened, 0);  // not from inside the call
  t.Step();
  EXPECT_EQ(opened, 1);
}

TEST(Ads, InterstitialStaysUntilThePlayerTapsItsCloseButton) {
  AdsFixture f;
  f.sdk.ShowInterstitial();
  // Ten seconds show that an interstitial does not end on its own, as a timer would make it.
  f.t.StepSeconds(10);
  EXPECT_EQ(f.network.fullScreen(), FullScreenAd::Interstitial);
  EXPECT_TRUE(Pointer::overUI());  // the game's colliders get nothing meanwhile
  // This point lies off the close button, so the tap is swallowed and the ad stays.
  f.t.Tap({10, 10});
  EXPECT_EQ(f.network.fullScreen(), FullScreenAd::Interstitial);
  f.t.Tap(AdsSystem::CloseButtonRect().center());
  f.t.Step();
  EXPECT_EQ(f.network.fullScreen(), FullScreenAd::None);
  EXPECT_EQ(f.interstitial.opened, 1);
  EXPECT_EQ(f.interstitial.closed, 1);
  EXPECT_FALSE(Pointer::overUI());
}

// Adds up what game code sees of the input. A touch held over several frames adds to `touches` in
// each of them, so that sum tells whether touches got through, not how many there were.
struct Reader : Component {
  static constexpr std::string_view kClassName = "Reader";
  int downs = 0, ups = 0, touches = 0;
  void Update() override {
    downs += Input::GetMouseButtonDown(0);
    ups += Input::GetMouseButtonUp(0);
    touches += Input::touchCount();
  }
};

TEST(Ads, TouchesOnAFullScreenAdNeverReachTheGameNotEvenTheClosingRelease) {
  AdsFixture f;
  auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
  f.sdk.ShowInterstitial();
  f.t.Step();
  f.t.Tap({10, 10});
  f.t.Tap(AdsSystem::CloseButtonRect().center());
  // Two more frames give a late release the chance to reach the reader and be counted.
  f.t.Step(2);
  EXPECT_EQ(f.network.fullScreen(), FullScreenAd::None);
  EXPECT_EQ(reader->downs + reader->ups + reader->touches, 0);
  // With the ad gone the same tap is heard, which shows that the zero above did not come from a
  // reader that hears nothing.
  f.t.Tap({10, 10});
  EXPECT_EQ(reader->downs, 1);
  EXPECT_EQ(reader->ups, 1);
}

TEST(Ads, BannerStripIsShownWhereAskedAndDrawnOverEverything) {
  AdsFixture f;
  // Must be on before the frame whose commands are inspected.
  ScreenDraw::SetRecording(true);
  f.sdk.ShowBanner(BannerPosition::Top);
  // Asking again for a banner already at that position must not open it twice; `opened` is
  // expected to be 1.
  f.sdk.ShowBanner(BannerPosition::Top);
  f.t.Step();
  const Rect strip = AdsSystem::BannerRect(BannerPosition::Top);
  // Screen y grows upwards, so a strip at the top ends at the screen height of 960.
  EXPECT_FLOAT_EQ(strip.yMax(), 960);
  EXPECT_FLOAT_EQ(strip.width, 540);
  bool drawn = false;
  for (const auto& c : ScreenDraw::Commands()) {
    // The strip is recognised by its place and height. If several rectangles match, the last one
    // decides.
    if (c.kind == ScreenDraw::Kind::Rectangle && c.rect.y == strip.y && c.rect.height == strip.height) {
      drawn = c.sortKey > 1000;
    }
  }
  EXPECT_TRUE(drawn);
  f.sdk.HideBanner();
  f.t.Step();
  EXPECT_EQ(f.banner.opened, 1);
  EXPECT_EQ(f.banner.closed, 1);
  ScreenDraw::SetRecording(false);
}

TEST(Ads, PrivacyFlagsAndTheConfiguredFillReachTheNetwork) {
  // This static setting is taken up by the network of an application started later, so it comes
  // before each TestApp. The inner scope ends the first application before the second starts, and
  // Fill is what remains for later tests.
  AdsSystem::SetFill(AdFill::Empty);
  {
    TestApp t;
    SimulatedAdNetwork& network = *t.app().System<AdsSystem>().network();
    EXPECT_EQ(network.fill(), AdFill::Empty);
    network.SetConsent(true);
    network.SetChildDirected(false);
    network.SetDoNotSell(true);
    EXPECT_TRUE(network.consent());
    EXPECT_FALSE(network.childDirected());
    EXPECT_TRUE(network.doNotSell());
  }
  AdsSystem::SetFill(AdFill::Fill);
  TestApp t;
  EXPECT_EQ(t.app().System<AdsSystem>().network()->fill(), AdFill::Fill);
}
