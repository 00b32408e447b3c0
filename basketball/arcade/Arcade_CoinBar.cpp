/*
 * Keeps a text in step with the coin balance by polling, so code that changes the balance need not
 * tell the bar. A change can take up to one interval to appear.
 */
#include "basketball/arcade/Arcade_CoinBar.h"

#include <string>

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/ScaledWait.h"
#include "platform/ui/Text.h"

namespace arcade {

void Arcade_CoinBar::Start() {
  // Shown at once, or the text would keep its authored content for the first interval.
  Show();
  StartCoroutine(Refresh());
}

sv::Routine Arcade_CoinBar::Refresh() {
  for (;;) {
    co_await ScaledWait(kEvery);
    Show();
  }
}

void Arcade_CoinBar::Show() {
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  if (coinText && config) coinText->SetText(std::to_string(config->GetCoin()));
}

}  // namespace arcade
