/*
 * Owns the ads SDK and, when that is the simulated network, plays the ad's part on screen as well.
 * PointerEvents delivers posted events and routes presses, Animate advances the network's clock,
 * and Draw paints what the network says is showing. network_ is a non-owning view of the object in
 * sdk_, null for any other SDK; the simulated overlays and the close button then do nothing.
 */
#include "platform/services/AdsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Pointer.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/ScreenDraw.h"
#include "platform/time/Time.h"

namespace sv {

const SystemCatalogue::Registration<AdsSystem> kRegistrationAdsSystem;
namespace {

AdFill defaultFill = AdFill::Fill;

// Above every canvas and toolkit panel.
constexpr int kOverlayKey = 1 << 24;

// The shorter screen side, so full-screen ad text and the close button keep their size when the
// screen turns.
float Unit() { return static_cast<float>(std::min(Screen::width(), Screen::height())); }

}  // namespace

AdsSystem::AdsSystem() {
  auto network = std::make_unique<SimulatedAdNetwork>(defaultFill);
  network_ = network.get();
  sdk_ = std::move(network);
}

// Needs a running application: Current() is dereferenced unchecked here, unlike in SetFill.
AdsSdk& AdsSystem::Sdk() { return Application::Current()->System<AdsSystem>().sdk(); }

void AdsSystem::SetFill(AdFill fill) {
  defaultFill = fill;
  if (auto* app = Application::Current()) {
    if (auto* system = app->FindSystem<AdsSystem>(); system && system->network_) {
      system->network_->SetFill(fill);
    }
  }
}

// The cast comes before the move, which empties `sdk`. The old SDK is destroyed here, so
// references taken from Sdk() earlier no longer hold.
void AdsSystem::Use(std::unique_ptr<AdsSdk> sdk) {
  network_ = dynamic_cast<SimulatedAdNetwork*>(sdk.get());
  sdk_ = std::move(sdk);
}

// On a 540x960 screen the strip is 72 high, with y at 0 for the bottom and 888 for the top.
Rect AdsSystem::BannerRect(BannerPosition position) {
  const float height = std::round(Screen::height() * 0.075f);
  const float y = position == BannerPosition::Top ? Screen::height() - height : 0;
  return {0, y, static_cast<float>(Screen::width()), height};
}

// On a 540x960 screen: size 54, margin 16, so the corner is at (470, 890).
Rect AdsSystem::CloseButtonRect() {
  const float size = std::round(Unit() * 0.1f), margin = std::round(Unit() * 0.03f);
  return {Screen::width() - margin - size, Screen::height() - margin - size, size, size};
}

void AdsSystem::PointerEvents() {
  sdk_->DeliverPosted();
  // Taken after delivery, so an ad that a handler just opened counts at once, and before Close, so
  // the press that closes an ad is still kept from the game. The button test must read Input
  // before SwallowPointers.
  const bool covered = network_ && network_->fullScreen() != FullScreenAd::None;
  if (covered && Input::GetMouseButtonDown(0) &&
      CloseButtonRect().Contains(Vector2(Input::mousePosition()))) {
    network_->Close();
  }
  // The ad lies over the game: the pointer is the ad's while it shows, and a press made on the
  // ad stays the ad's until it is released.
  if (covered) {
    Input::SwallowPointers();
    Pointer::SetOverUI(true);
  }
  else if (claimedPointer_) Pointer::SetOverUI(false);
  // Lets the first uncovered frame hand the pointer back once; later frames leave the over-UI flag
  // alone.
  claimedPointer_ = covered;
}

void AdsSystem::Animate(float) {
  // Unscaled time replaces the delta passed in, so changing the game's time scale does not alter
  // the countdown.
  if (network_) network_->Advance(Time::unscaledDeltaTime());
}

void AdsSystem::Draw() {
  if (!network_ || !ScreenDraw::recording()) return;
  // The sort key is shared drawing state, so it is put back at the end for whoever draws next.
  const int key = ScreenDraw::sortKey();
  ScreenDraw::SetSortKey(kOverlayKey);
  if (network_->bannerShown()) {
    const Rect strip = BannerRect(network_->bannerPosition());
    ScreenDraw::Fill(strip, Color(0.12f, 0.16f, 0.22f, 1));
    ScreenDraw::TextStyle style;
    style.size = strip.height * 0.4f;
    style.hAlign = ScreenDraw::HAlign::Center;
    style.vAlign = ScreenDraw::VAlign::Middle;
    ScreenDraw::Text(strip, "Test Ad", style);
  }
  if (network_->fullScreen() != FullScreenAd::None) DrawFullScreen(*network_);
  ScreenDraw::SetSortKey(key);
}

void AdsSystem::DrawFullScreen(const SimulatedAdNetwork& network) const {
  const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  ScreenDraw::Fill(screen, Color(0.05f, 0.06f, 0.09f, 1));
  ScreenDraw::TextStyle title;
  title.size = Unit() * 0.09f;
  title.hAlign = ScreenDraw::HAlign::Center;
  title.vAlign = ScreenDraw::VAlign::Middle;
  const Rect upper(0, screen.height * 0.5f, screen.width, screen.height * 0.2f);
  ScreenDraw::Text(upper, "Test Ad", title);

  const bool video = network.fullScreen() == FullScreenAd::RewardedVideo;
  std::string line = "Interstitial";
  if (video) {
    // Rounded up, so 2.3 seconds show as 3 and 0.2 as 1; the earned text waits until nothing is
    // left.
    const int left = static_cast<int>(std::ceil(network.secondsLeft()));
    line = left > 0 ? "Reward in " + std::to_string(left) : "Reward earned";
  }
  ScreenDraw::TextStyle body = title;
  body.size = Unit() * 0.05f;
  ScreenDraw::Text({0, screen.height * 0.35f, screen.width, screen.height * 0.15f}, line, body);

  // The same rectangle PointerEvents tests, so the drawn button and the pressable area agree. A
  // radius of half its width makes it round.
  const Rect close = CloseButtonRect();
  ScreenDraw::RoundedRect(close, close.width * 0.5f, Color(1, 1, 1, 0.85f));
  ScreenDraw::TextStyle cross = body;
  cross.size = close.height * 0.55f;
  cross.color = Color(0.05f, 0.06f, 0.09f, 1);
  cross.bold = true;
  ScreenDraw::Text(close, "X", cross);
}

}  // namespace sv
