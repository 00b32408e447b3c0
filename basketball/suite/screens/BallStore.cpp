/*
 * Builds the rows of the chosen tab from the ball catalogue and handles what their buttons report.
 * Each change of tab, purchase or use ends in RefreshList, which destroys the old rows and makes
 * new ones, so no row is updated in place. The scroll position is carried across a rebuild in
 * _currentNorPos: KeepScroll has to save it before RefreshList, whose ClearList writes it back. A
 * purchase pays first, then marks the ball owned, and rebuilds only after the flight of its
 * picture.
 */
#include "basketball/suite/screens/BallStore.h"

#include "basketball/suite/data/BasketBall_Ball.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/screens/BallItem.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace suite {

void BallStore::OnEnable() { RefreshList(); }

void BallStore::Tab(bool isOn, int index) {
  // A toggle group also reports the tab being switched off; only the one switched on may rebuild
  // the list.
  if (!isOn) return;
  _index = index;
  // A vertical position of 1 is the top of the list, so a new tab does not inherit the old tab's
  // scroll.
  _currentNorPos = 1;
  RefreshList();
}

bool BallStore::Shows(const BallProfile& profile) const {
  const bool owned = profile.IsBuy();
  switch (_index) {
    case 0:
      return !owned && profile.costType == MoneyType::Coin;
    case 1:
      return !owned && profile.costType != MoneyType::Coin;
    default:
      return owned;
  }
}

std::vector<int> BallStore::Shown() const {
  std::vector<int> ids;
  for (const auto& row : _itemList) {
    // Rows whose object or BallItem is gone are skipped, so the result can be shorter than
    // _itemList.
    if (const auto* item = row ? row->GetComponent<BallItem>() : nullptr) ids.push_back(item->pf.id);
  }
  return ids;
}

void BallStore::ClearList() {
  for (auto& row : _itemList) {
    if (row) sv::Object::Destroy(row.get());
  }
  _itemList.clear();
  if (_scroll) _scroll->SetVerticalNormalizedPosition(_currentNorPos);
}

void BallStore::RefreshList() {
  ClearList();
  const int count = static_cast<int>(BasketBall_Ball::all.size());
  // Ball ids start at 1, so a catalogue of 12 is asked for ids 1 to 12; an id without a profile is
  // passed over.
  for (int id = 1; id <= count; ++id) {
    const BallProfile* profile = BasketBall_Ball::GetProfile(id);
    if (profile && Shows(*profile)) CreateItem(*profile);
  }
}

void BallStore::CreateItem(const BallProfile& profile) {
  sv::GameObject* row = SuiteUi::AddRow(_itemTemplate, _scroll.get(), *transform());
  auto* item = row ? row->GetComponent<BallItem>() : nullptr;
  if (!item) return;
  _itemList.emplace_back(row);
  item->InitItem(profile);
  // The listeners hold a Ref to the store and test it when called, so a press that arrives after
  // the store is gone does nothing.
  item->AddBuyListener([self = sv::Ref<BallStore>(this)](BallItem& bought) {
    if (self) self->BuyCallBack(bought);
  });
  item->AddUseListener([self = sv::Ref<BallStore>(this)](BallItem& used) {
    if (self) self->UseCallBack(used);
  });
}

void BallStore::BuyCallBack(BallItem& item) {
  const BallProfile& ball = item.pf;
  GlobalData* data = GlobalData::share.get();
  // A ball already owned is not charged again, for instance on a second press while the bought row
  // is still fading.
  if (ball.IsBuy() || !data) return;
  const MoneyType currency = ball.Currency();
  // The balance is compared first, and the withdrawal can still refuse; ownership is granted only
  // after both succeed. With 300 coins and a price of 500 the message appears and AddUserMoney is
  // not called.
  if (data->GetUserMoney(currency) < ball.price || !data->AddUserMoney(currency, -ball.price)) {
    Message(currency == MoneyType::Coin ? "Not Enough Coin!" : "Not Enough Cash!");
    return;
  }
  ball.SetIsBuy(true);
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->UmengBuy(ball.ballID, 1, ball.price);
  FlyIcon(item);
}

// The row fades away while its picture flies to the store's ball mark; then the list shows the
// purchase.
void BallStore::FlyIcon(BallItem& item) {
  for (sv::Graphic* graphic : item.gameObject()->GetComponentsInChildren<sv::Graphic>()) {
    sv::Tweens::Fade(*graphic, 0, kBuySeconds).SetEase(sv::Ease::InCubic);
  }
  const sv::Ref<BallStore> self(this);
  const auto done = [self] {
    if (!self) return;
    // Two yoyo loops of 0.2 seconds swell the mark to 1.2 and bring it back, so it ends at the
    // scale it had.
    if (self->_animEnd) sv::Tweens::Scale(*self->_animEnd, 1.2f, 0.2f).SetLoops(2, sv::LoopType::Yoyo);
    if (self->_animIcon) self->_animIcon->gameObject()->SetActive(false);
    self->KeepScroll();
    self->RefreshList();
  };
  // Without a picture or a mark there is no flight, but the same delay and callback still run, so
  // the bought row leaves the list all the same.
  if (!_animIcon || !_animEnd) {
    sv::Tweens::NewSequence().AppendInterval(kBuySeconds).AppendCallback(done);
    return;
  }
  sv::Transform& icon = *_animIcon->transform();
  if (item._ballImage) {
    _animIcon->SetSprite(item._ballImage->sprite());
    icon.SetPosition(item._ballImage->transform()->position());
    // The row's own picture is hidden once the flying one has taken its sprite and place, so the
    // ball is not seen twice.
    item._ballImage->gameObject()->SetActive(false);
  }
  _animIcon->SetColor(sv::Color::white());
  // The last flight left the icon shrunk to 0.6, so its scale is set back before each new one.
  icon.SetLocalScale(sv::Vector3::one());
  _animIcon->gameObject()->SetActive(true);
  sv::Tweens::NewSequence()
      .Append(sv::Tweens::Move(icon, _animEnd->position(), kBuySeconds).SetEase(sv::Ease::InCubic))
      .Join(sv::Tweens::Scale(icon, 0.6f, kBuySeconds).SetEase(sv::Ease::InCubic))
      .AppendCallback(done);
}

void BallStore::UseCallBack(BallItem&) {
  KeepScroll();
  RefreshList();
}

void BallStore::KeepScroll() {
  if (_scroll) _currentNorPos = _scroll->verticalNormalizedPosition();
}

void BallStore::Message(const std::string& text) {
  sv::GameObject* dialog = sv::Templates::Instantiate(_dialogTemplate, transform()->parent());
  if (!dialog) return;
  if (auto* label = dialog->GetComponentInChildren<sv::Text>()) label->SetText(text);
}

const sv::MethodTable& BallStore::Methods() const {
  using M = BallStore;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("StandardCLick", &M::StandardCLick)
                                           .Add("PremiumClick", &M::PremiumClick)
                                           .Add("OwnedClick", &M::OwnedClick)
                                           .Add("RefreshList", &M::RefreshList);
  return table;
}

}  // namespace suite
