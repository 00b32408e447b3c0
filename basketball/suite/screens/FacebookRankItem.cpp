/*
 * Fills one leaderboard row's widgets, skipping those that are not assigned.
 */
#include "basketball/suite/screens/FacebookRankItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

constexpr int kMedals = 3;

}  // namespace

void FacebookRankItem::SetRanking(int index) {
  // The index counts from zero: 2 shows a medal and "3", while 3 hides the medal and shows "4".
  // The size check keeps a short sprite list from being read past its end.
  const bool medal = index < kMedals && index < static_cast<int>(rankSprites.size());
  if (rankImage) {
    rankImage->gameObject()->SetActive(medal);
    if (medal) rankImage->SetSprite(rankSprites[index]);
  }
  if (rankingText) rankingText->SetText(std::to_string(index + 1));
}

void FacebookRankItem::SetScore(int score) {
  if (scoreText) scoreText->SetText(std::to_string(score));
}

void FacebookRankItem::SetName(const std::string& name) {
  if (nameText) nameText->SetText(name);
}

}  // namespace suite
