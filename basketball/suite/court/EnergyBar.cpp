/*
 * Pushes energy values to the HUD widgets. Each widget is optional and skipped when unset, and a
 * look without a sprite leaves the image's present one in place.
 */
#include "basketball/suite/court/EnergyBar.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {

void EnergyBar::SetText(std::string text) {
  if (_text) _text->SetText(std::move(text));
}

void EnergyBar::SetProgress(float fill) {
  if (_bar) _bar->SetFillAmount(fill);
}

void EnergyBar::SetStatus(bool filled) {
  const int look = filled ? 1 : 0;
  if (_bar && _barSprites[look]) _bar->SetSprite(_barSprites[look]);
  if (_barBg && _bgSprites[look]) _barBg->SetSprite(_bgSprites[look]);
  if (_text) _text->SetColor(_textColors[look]);
}

}  // namespace suite
