/*
 * Fills one store row from a copy of a ball's profile and passes the row's presses to its owner.
 * InitItem has to run first, since Buy and Use work on that copy. The price check and payment are
 * left to the buy listener.
 */
#include "basketball/suite/screens/BallItem.h"

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void BallItem::InitItem(const BallProfile& ball) {
  pf = ball.GetClone();
  if (_ballImage) _ballImage->SetSprite(pf.imageSprite);
  if (_speedBar) _speedBar->SetFillAmount(pf.speed / 100);
  if (_gripBar) _gripBar->SetFillAmount(pf.grip / 100);
  if (_itemName) _itemName->SetText(pf.name);
  if (_costText) _costText->SetText(MoneyBarCore::N0(pf.price));
  if (_costImage) {
    _costImage->SetSprite(pf.Currency() == MoneyType::Coin ? _goldSprite : _cashSprite);
    _costImage->SetNativeSize();
  }
  const bool owned = pf.IsBuy();
  Show(_panel1.get(), !owned);
  Show(_panel2.get(), owned);
  // Ownership is tested first, so a ball that is not owned never carries the in-use mark, even if
  // its id is the stored one.
  const bool inUse = owned && GlobalData::UsingBall() == pf.id;
  Show(_inUsingTag.get(), inUse);
  Show(_buttonUse.get(), !inUse);
}

void BallItem::Buy() {
  if (_buyListener) _buyListener(*this);
}

void BallItem::Use() {
  // The choice is stored before the listener runs, because the store's listener rebuilds the rows
  // and each new row reads UsingBall to place its mark.
  GlobalData::SetUsingBall(pf.id);
  if (_useListener) _useListener(*this);
}

const sv::MethodTable& BallItem::Methods() const {
  using M = BallItem;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("Buy", &M::Buy).Add("Use", &M::Use);
  return table;
}

}  // namespace suite
