#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Image;
class ScrollRect;
class Transform;
}  // namespace sv

namespace suite {

class BallItem;
struct BallProfile;

// The ball store: the catalogue in three tabs (coin balls not owned, cash balls not owned,
// owned balls), bought with the wallet's coins or cash and used from the owned tab. A purchase
// the wallet cannot cover shows a message and changes nothing.
class BallStore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BallStore";
  static constexpr float kBuySeconds = 1;

  std::string _itemTemplate;
  // A message dialog: a template whose first text takes the message.
  std::string _dialogTemplate;
  sv::Ref<sv::ScrollRect> _scroll;
  sv::Ref<sv::Image> _animIcon;
  sv::Ref<sv::Transform> _animEnd;
  std::vector<sv::Ref<sv::GameObject>> _itemList;
  int _index = 0;
  float _currentNorPos = 1;

  void OnEnable() override;

  void RefreshList();
  void ClearList();
  void CreateItem(const BallProfile& profile);
  void StandardCLick(bool isOn) { Tab(isOn, 0); }
  void PremiumClick(bool isOn) { Tab(isOn, 1); }
  void OwnedClick(bool isOn) { Tab(isOn, 2); }
  void BuyCallBack(BallItem& item);
  void UseCallBack(BallItem& item);
  // The balls the tab now shows, by id.
  std::vector<int> Shown() const;

  const sv::MethodTable& Methods() const override;

 private:
  void Tab(bool isOn, int index);
  bool Shows(const BallProfile& profile) const;
  void Message(const std::string& text);
  void FlyIcon(BallItem& item);
  void KeepScroll();
};

}  // namespace suite
