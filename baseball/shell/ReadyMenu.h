#pragma once
#include <array>
#include <functional>
#include <memory>

#include "baseball/foundation/common/EMatchInnings.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/save/RosterData.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPopupList.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

class PlayerData;

// One pitcher's card of the ready menu: name, stars, frame, photo and, for the two starters,
// the team logo and the arm, control and stuff ratings.
struct ReadyPitcherCard {
  sv::Ref<sv::UILabel> name;
  std::array<sv::UISprite*, 5> stars{};
  std::array<sv::UISprite*, 2> playerBg{};
  sv::Ref<sv::UITexture> photo, team;
  sv::Ref<sv::UILabel> labelArm, labelCtl, labelStf;

  void Show(const PlayerData* pitcher, const RosterData* roster);
};

// The last menu before a career match: both teams with their strength and starting pitchers,
// the innings choice, the heat wrap that lets the user's resting ace start, the auto-play that
// settles the game at once, and the play button that loads the match.
class ReadyMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "ReadyMenu";
  // A whole number in [lo, hi], both ends included; tests replace it with a script.
  using RandomInt = std::function<int(int lo, int hi)>;

  sv::Ref<sv::UILabel> matchType;
  sv::Ref<sv::UILabel> visitName, visitBat, visitPitch, homeName, homeBat, homePitch;
  ReadyPitcherCard card1, card2, card3;  // visiting starter, home starter, the resting ace
  sv::Ref<sv::GameObject> spriteIce, icePrice, iceOwn, autoPrice, autoOwn, playerIcon;
  sv::Ref<sv::UIPopupList> popupList;
  sv::Ref<sv::UILabel> labelInning;
  // Why AUTO PLAY or HEAT WRAP did nothing: too few gems for the item's price.
  sv::Ref<sv::UILabel> labelNoGems;
  std::shared_ptr<RosterData> r1, r2;  // home, visiting
  std::shared_ptr<GameData> game;
  int aceNum = -1;
  EMatchInnings matchInnings = EMatchInnings::one;
  RandomInt randomInt;

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;

  void SetInnings(EMatchInnings type);
  void InningChange();
  void UpdateItem();
  void UpdateTutorials();
  void SetIce();
  void SetAuto();

  void PlayAciton();
  void AutoAction();
  void UseIceWeap();
  // Settles the prepared game by simulation, books it and shows its box score.
  void ShowEndOfGame();

  // The popup list's text of an innings choice, and the choice of a text.
  static const char* InningsText(EMatchInnings type);
  static EMatchInnings InningsOf(const std::string& text);
  // The user lost: the home side won while the user visits, or lost while he is at home.
  static bool UserLost(bool homeWon, bool userVisits) { return homeWon == userVisits; }

  const sv::MethodTable& Methods() const override;

 private:
  // Home and visiting rosters by match type, and the label; false without an opponent.
  bool ChooseSides();
  bool UserAtHome() const { return r1 && r1->ID == 0; }
  // The auto-play ticket is taken (a ticket or its gems); false when the user cannot pay.
  bool TakeAutoTicket();
  // Gives back what TakeAutoTicket took, when the overlay is closed before the game is booked.
  void ReturnAutoTicket();
  // Tells the player the item costs more gems than he holds.
  void ShowNoGems(const char* item, int price);
  bool autoPaidWithTicket_ = false;
  int autoPaidGems_ = 0;
};

}  // namespace baseball
