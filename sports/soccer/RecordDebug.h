#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace soccer {

// The replay controls of the developer panel: the last kick again, ball and keeper, and stop.
class RecordDebug : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RecordDebug";

  void OnClick_Replay();
  void OnClick_Stop();

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer
