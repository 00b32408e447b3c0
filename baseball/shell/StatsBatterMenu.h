#pragma once
#include "baseball/shell/StatsPlayerMenu.h"

namespace baseball {

// The batting table: every player of the career with at least one at-bat.
class StatsBatterMenu : public StatsPlayerMenu {
 public:
  static constexpr std::string_view kClassName = "StatsBatterMenu";

 protected:
  const Kind& kind() const override;
  const PlayerDataList* Names() const override;
};

}  // namespace baseball
