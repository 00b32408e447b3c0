/*
 * Keeps the rewarded-video button in step with whether a video can be shown. Update calls Show at
 * intervals, Show picks the prize from the career, and SetPrize paints the button and remembers
 * the readiness in ready_. ShowAds relies on that remembered state and does not ask the platform
 * again.
 */
#include "baseball/shell/AdsItem.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace baseball {
namespace {

const sv::Color kGrey(0.5f, 0.5f, 0.5f, 1);

}  // namespace

void AdsItem::Awake() {
  if (gem) gem->gameObject()->SetActive(true);
  if (money) money->gameObject()->SetActive(true);
  serverTime = Platform::GetServerTime();
}

void AdsItem::Update() {
  deltaTime += sv::Time::deltaTime();
  // The first check comes only after updateTime has passed, not on the first frame; until then
  // ready_ is false and a tap starts nothing.
  if (deltaTime <= updateTime) return;
  Show();
  deltaTime = 0;
}

void AdsItem::Show() {
  // The server time is read on every check, so that one the host reports late still readies
  // the videos.
  serverTime = Platform::GetServerTime();
  // A server time of -1 counts as not known and keeps the button grey even when a video is loaded.
  const bool ready = serverTime != -1 && Platform::IsVexaAdsReady();
  MyTeamData* career = ShellServices::Career();
  if (career && career->adsData.IsChips()) SetChips(ready);
  else SetCoins(ready);
}

void AdsItem::SetChips(bool isReady) { SetPrize(true, isReady); }

void AdsItem::SetCoins(bool isReady) { SetPrize(false, isReady); }

void AdsItem::SetPrize(bool chips, bool isReady) {
  ready_ = isReady;
  // Changed only while ready, so isChips keeps the prize of the last ready offer, which is the one
  // ShowAds reports.
  if (isReady) isChips = chips;
  const sv::Ref<sv::UIWidget>& shown = chips ? gem : money;
  const sv::Ref<sv::UIWidget>& hidden = chips ? money : gem;
  if (hidden) hidden->gameObject()->SetActive(false);
  if (shown) shown->gameObject()->SetActive(true);
  ShellServices::Show(bgBlue, isReady);
  ShellServices::Show(bgGray, !isReady);
  const sv::Color tint = isReady ? sv::Color::white() : kGrey;
  if (shown) shown->SetColor(tint);
  if (free) free->SetColor(tint);
}

void AdsItem::ShowAds() {
  // The click gate is asked before the readiness, so a tap on a grey button goes through it too.
  if (!ShellManager::instance || !ShellManager::instance->ProposeClick(nullptr)) return;
  if (!ready_) return;
  Platform::FlurryLogEvent(Flurry::View, FlurryType::Ads_show, isChips ? 0 : 1);
  // Handed over before the video starts, so the prize kind is already set while it plays.
  if (AppManager::instance) AppManager::instance->isChips = isChips;
  Platform::ShowVexaAds();
}

const sv::MethodTable& AdsItem::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<AdsItem>().Add("ShowAds", &AdsItem::ShowAds);
  return table;
}

}  // namespace baseball
