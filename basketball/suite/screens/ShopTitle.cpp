/*
 * Sets the sprite before sizing the image, as the native size comes from the sprite.
 */
#include "basketball/suite/screens/ShopTitle.h"

#include "platform/ui/Image.h"

namespace suite {

void ShopTitle::OnEnable() {
  if (!_titleImage) return;
  _titleImage->SetSprite(_titleSprite);
  _titleImage->SetNativeSize();
}

}  // namespace suite
