/*
 * Writes the coin and cash balances into their labels each frame, and formats whole numbers for
 * other screens too.
 */
#include "basketball/suite/screens/MoneyBarCore.h"

#include "basketball/suite/data/GlobalData.h"
#include "platform/ui/Text.h"

namespace suite {

void MoneyBarCore::Update() {
  const GlobalData* data = GlobalData::share.get();
  if (!data) return;
  if (_coinText) _coinText->SetText(N0(data->GetUserMoney(MoneyType::Coin)));
  if (_cashText) _cashText->SetText(N0(data->GetUserMoney(MoneyType::Cash)));
}

std::string MoneyBarCore::N0(long long value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma precedes each later group of three: 12345 gets one at i = 2, where 3 digits remain.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return value < 0 ? "-" + text : text;
}

}  // namespace suite
