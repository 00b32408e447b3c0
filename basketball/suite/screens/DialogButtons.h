#pragma once
#include "platform/core/MethodTable.h"

namespace suite {

// The buttons every social dialog binds by name.
template <class M>
sv::MethodTable DialogButtons() {
  return sv::MethodTable::Of<M>()
      .Add("LikeBtnCallback", &M::LikeBtnCallback)
      .Add("ShareBtnCallback", &M::ShareBtnCallback)
      .Add("RankBtnCallback", &M::RankBtnCallback)
      .Add("CloseBtnCallback", &M::CloseBtnCallback);
}

}  // namespace suite
