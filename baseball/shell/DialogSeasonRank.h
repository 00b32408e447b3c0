#pragma once
#include <array>
#include <string>

#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/foundation/ui/UIVTable.h"
#include "platform/core/Templates.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

class MySeasonData;

// A standings row: team, record, winning percentage and games behind; the user's row is
// highlighted.
class RankItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RankItem";
  sv::Ref<sv::UILabel> labelName, labelNum, labelPct, labelGb;
  sv::Ref<sv::GameObject> spriteYellow, spriteBlack;

  void Set(int id);
  // "0.500": wins over games played, three decimals; "0.000" before the first game.
  static std::string Pct(int wins, int played);
};

// A title row of the shell's lists.
class RankTitle : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RankTitle";
  sv::Ref<sv::UILabel> name;

  void Set(const std::string& text);
};

// The standings of the six districts of three teams, in two tabs of three districts.
class DialogSeasonRank : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogSeasonRank";
  sv::Ref<UIVTable> table;
  sv::Template rankItem, rankTitle;
  sv::Ref<sv::GameObject> stateYellow, stateBlack, usYellow, usBlack;
  std::array<sv::Ref<RankItem>, 9> itemArry;
  std::array<sv::Ref<RankTitle>, 3> titleArry;

  void Set();
  void StateClick();
  void USClick();
  void AddNewRankItem(int teamId, int num);
  void AddNewRankTitle(const std::string& str, int num);
  void CloseAction() { Close(); }

  const sv::MethodTable& Methods() const override;

 private:
  void ShowTab(bool states);
  void Fill(bool states);
};

}  // namespace baseball
