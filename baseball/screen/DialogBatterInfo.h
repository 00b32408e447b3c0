#pragma once
#include <functional>

#include "baseball/screen/DialogParts.h"
#include "baseball/screen/PlayerCard.h"

namespace baseball {

class GameData;

// The batter's card before a pitch, with the user's options: swing away, bunt, steal, or send
// in a pinch hitter.
class DialogBatterInfo : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogBatterInfo";
  PlayerCard card;
  sv::Ref<sv::GameObject> ButtonBunt, ButtonSteal, ButtonPinchHit;
  sv::Ref<sv::UILabel> stealBase, stealSpeed;
  std::function<void()> Buntaction, Stealaction, Pinchaction, Hitaction;
  const BaseballSim* sim = nullptr;

  // The steal option names the runner on first when second is free, else the one on second.
  void Setup(const PlayerData& pitcher, const PlayerData& batter, const TeamData& team,
             const GameData& game, bool isBunt, std::function<void()> bunt, bool isSteal,
             std::function<void()> steal, bool isPinch, std::function<void()> pinch,
             std::function<void()> hitBall);
  void HitAction() { Answer(Hitaction); }
  void BuntAction() { Answer(Buntaction); }
  void StealAction() { Answer(Stealaction); }
  void PinchAction() { Answer(Pinchaction); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
