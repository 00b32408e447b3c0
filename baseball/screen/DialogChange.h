#pragma once
#include <array>
#include <functional>

#include "baseball/screen/DialogParts.h"

namespace baseball {

class BaseballSim;
struct PlayerData;

// The substitution chooser: the player to be replaced and one or two candidates; the user
// subs one in or keeps the player.
class DialogChange : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogChange";
  // One player's panel: name, position, the four column captions and their values.
  struct Panel {
    sv::Ref<sv::UILabel> name, position;
    std::array<sv::Ref<sv::UILabel>, 4> var, num;
  };
  std::array<Panel, 3> players;  // 0 the player replaced, 1 and 2 the candidates
  sv::Ref<sv::UILabel> pitchType, labelTitle, labelVitality, labelButtonName1, labelButtonName2;
  sv::Ref<sv::GameObject> playerLeft, playerRight;
  std::function<void()> Change1action, Change2action, Backaction;
  const BaseballSim* sim = nullptr;

  // play2 may be absent: its panel is hidden. `vitality` is the pitching team's stamina left.
  void Setup(bool isPicher, const PlayerData& play0, const PlayerData& play1,
             const PlayerData* play2, int vitality, std::function<void()> change1,
             std::function<void()> change2, std::function<void()> back);
  void Change1Action() { Answer(Change1action); }
  void Change2Action() { Answer(Change2action); }
  void BackAction() { Answer(Backaction); }

  const sv::MethodTable& Methods() const override;

 private:
  void FillPanel(Panel& panel, const std::array<std::string, 4>& captions,
                 const std::array<std::string, 4>& values);
};

}  // namespace baseball
