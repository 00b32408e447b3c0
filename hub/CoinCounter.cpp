/*
 * Draws the coin badge and the reward line, and keeps the badge in step with the stored wallet.
 * Badge hands its text to a CoinCounter on the same object, which reads the wallet again in every
 * LateUpdate.
 */
#include "hub/CoinCounter.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/CasualProgress.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {

void CoinCounter::LateUpdate() {
  const int coins = CasualProgress::Coins();
  // The text is compared as well as the number, so a label that other code has overwritten is put
  // right even when the balance hasn't moved.
  if (!label || (coins == shown_ && label->text() == std::to_string(coins))) return;
  shown_ = coins;
  label->SetText(std::to_string(coins));
}

// Only displays the amount; the wallet isn't touched here.
void CoinCounter::Reward(sv::Transform& parent, int amount) {
  auto& coin = CanvasKit::Box("RewardIcon", parent, {38, 38}, {-60, 0});
  CanvasKit::Fill(coin, {1.0f, 0.8f, 0.2f}, false).SetSprite("Circle");
  CanvasKit::Label(CanvasKit::Box("RewardText", parent, {200, 50}, {40, 0}),
                   "+" + std::to_string(amount), 34, {1.0f, 0.82f, 0.25f});
}

sv::Text& CoinCounter::Badge(sv::Transform& parent, sv::Vector2 anchor, sv::Vector2 offset) {
  auto& badge = CanvasKit::Box("Coins", parent, {150, 56});
  badge.SetAnchors(anchor, anchor);
  // Using the anchor as pivot too makes the offset run corner to corner: anchor (1, 1) with offset
  // (-20, -20) leaves 20 units to both edges.
  badge.SetPivot(anchor);
  badge.SetAnchoredPosition(offset);
  CanvasKit::Fill(badge, {0, 0, 0, 0.45f}, false);
  auto& coin = CanvasKit::Box("CoinIcon", *badge.transform(), {38, 38}, {-48, 0});
  CanvasKit::Fill(coin, {1.0f, 0.8f, 0.2f}, false).SetSprite("Circle");
  sv::Text& amount =
      CanvasKit::Label(CanvasKit::Box("CoinText", *badge.transform(), {90, 50}, {22, 0}),
                       std::to_string(CasualProgress::Coins()), 30, sv::Color::white());
  badge.gameObject()->AddComponent<CoinCounter>()->label = &amount;
  return amount;
}

}  // namespace hub
