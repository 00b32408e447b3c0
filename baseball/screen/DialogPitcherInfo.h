#pragma once
#include <functional>

#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/screen/DialogParts.h"
#include "baseball/screen/PlayerCard.h"

namespace baseball {

class TeamData;

// The pitcher's card before a pitch, with the user's options: pitch, pick off, change the
// pitcher or restore his stamina with an energy drink (the one choice that keeps it open).
class DialogPitcherInfo : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogPitcherInfo";
  PlayerCard card;
  sv::Ref<sv::GameObject> ButtonPickOff, ButtonChange, ButtonEnery, eneryGem;
  sv::Ref<sv::UILabel> eneryOwn;
  std::function<void()> Throwaction, Changeaction, PickOffaction, Drinkaction;
  // Reads the ratings after fatigue; plain ratings without it.
  const BaseballSim* sim = nullptr;

  void Setup(const PlayerData& pitcher, const PlayerData& batter, TeamData& team, bool isPickOff,
             std::function<void()> pickOff, bool isChange, std::function<void()> change,
             bool isDrink, std::function<void()> drink, std::function<void()> throwBall);
  void ThrowAction() { Answer(Throwaction); }
  void ChangeAction() { Answer(Changeaction); }
  void PickOffAction() { Answer(PickOffaction); }
  // Restores the pitcher's stamina from a drink owned, else for gems; nothing without either.
  void DrinkAction();

  const sv::MethodTable& Methods() const override;

 private:
  void UpdatePitcher();

  TeamData* team_ = nullptr;
  PlayerData pitcher_;
};

}  // namespace baseball
