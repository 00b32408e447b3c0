#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// The friends' dialog: like, share and the leaderboard; it asks the host for the friends'
// scores when shown.
class FacebookDialog : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FacebookDialog";

  sv::Ref<sv::GameObject> facebookRankingLayer;

  void OnEnable() override;
  void LikeBtnCallback();
  void ShareBtnCallback();
  void RankBtnCallback();
  void CloseBtnCallback() { gameObject()->SetActive(false); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
