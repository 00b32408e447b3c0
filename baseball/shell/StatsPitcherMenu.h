#pragma once
#include "baseball/shell/StatsPlayerMenu.h"

namespace baseball {

// The pitching table: every player of the career who has pitched at least one out.
class StatsPitcherMenu : public StatsPlayerMenu {
 public:
  static constexpr std::string_view kClassName = "StatsPitcherMenu";

 protected:
  const Kind& kind() const override;
  const PlayerDataList* Names() const override;
};

}  // namespace baseball
