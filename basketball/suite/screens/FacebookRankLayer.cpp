/*
 * Rebuilds the friends' leaderboard whenever the layer is enabled, turning the SDK manager's list
 * into sorted rows made from itemTemplate.
 */
#include "basketball/suite/screens/FacebookRankLayer.h"

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/UserComparer.h"
#include "basketball/suite/screens/FacebookRankItem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

namespace suite {

void FacebookRankLayer::OnEnable() {
  if (!content) return;
  // Old rows go before the manager is checked, so without one the list ends up empty rather than
  // stale.
  for (sv::Transform* row : content->children()) sv::Object::Destroy(row->gameObject());
  const GameSDKManager* sdk = GameSDKManager::share.get();
  if (!sdk) return;
  std::vector<FacebookUserInfo> friends = sdk->GetFacebookRankList();
  // Sorts a local copy; being stable, it keeps friends that compare equal in the order they
  // arrived.
  std::stable_sort(friends.begin(), friends.end(), UserComparer());
  for (size_t i = 0; i < friends.size(); ++i) {
    sv::GameObject* row = sv::Templates::Instantiate(itemTemplate, content.get());
    auto* item = row ? row->GetComponent<FacebookRankItem>() : nullptr;
    // All rows share one template, so the first that yields no FacebookRankItem ends the filling.
    if (!item) return;
    row->transform()->SetLocalPosition({});
    row->transform()->SetLocalScale(sv::Vector3::one());
    item->SetRanking(static_cast<int>(i));
    item->SetName(friends[i].name);
    item->SetScore(friends[i].score);
  }
}

void FacebookRankLayer::CloseBtnCallback() { gameObject()->SetActive(false); }

const sv::MethodTable& FacebookRankLayer::Methods() const {
  using M = FacebookRankLayer;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("CloseBtnCallback", &M::CloseBtnCallback);
  return table;
}

}  // namespace suite
