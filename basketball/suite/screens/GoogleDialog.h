#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// The store-account dialog: like, share and the leaderboard.
class GoogleDialog : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoogleDialog";

  void LikeBtnCallback();
  void ShareBtnCallback();
  void RankBtnCallback();
  void CloseBtnCallback() { gameObject()->SetActive(false); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
