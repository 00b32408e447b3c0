/*
 * Runs the last screen before a career match: it decides which roster is at home, has the game
 * manager make a game from the two, and fills the cards from that game. OnEnter sets the innings,
 * then the sides, then the game, because CreateGame takes what the earlier steps left in
 * matchInnings, r1 and r2. From there the user either plays, which makes the game active and goes
 * to scene 1, or pays for auto-play, which simulates the same rosters and books the result. A heat
 * wrap swaps the user's starter inside the prepared game, and UpdateItem then redraws the screen.
 */
#include "baseball/shell/ReadyMenu.h"

#include <string>

#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/FlurryType.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/SettingData.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/match/game/Achievements.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TeamPictures.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/ui2d/UITextures.h"

namespace baseball {
namespace {

using S = ShellServices;
// Each item number is the key of the price lookup and, added to 200, the value logged with
// purchase and use events: 201 for auto-play, 202 for the heat wrap.
constexpr int kAutoPlayItem = 1;
constexpr int kHeatWrapItem = 2;

void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The text of the object's "Label" child.
void SetOwnText(const sv::Ref<sv::GameObject>& obj, const std::string& text) {
  // The object, its child or the label on the child may be absent; in each case the text is
  // dropped.
  sv::Transform* found = obj ? obj->transform()->Find("Label") : nullptr;
  if (auto* label = found ? found->gameObject()->GetComponent<sv::UILabel>() : nullptr) {
    label->SetText(text);
  }
}

// Without a shell manager the answer is a quick game, so callers need no null check of their own.
EMatchType MatchType() {
  return ShellManager::instance ? ShellManager::instance->gameMatchType() : EMatchType::QuickGame;
}

// The first tutorial's game: while its overlay shows, or once it has set the next match to be
// the tutorial match. That game puts the user in as visitor and is never saved.
bool TutorialGame() {
  if (AppManager::instance && AppManager::instance->isTutorials) return true;
  return TutorialsManager::instance && S::Shown(TutorialsManager::instance->bg);
}

// Null without tables; ReadyPitcherCard::Show accepts that and leaves the card as it stands.
const PlayerData* Pitcher(int id) {
  const StorageManager* tables = StorageManager::Current();
  return tables ? tables->PitcherDataList.getByID(id) : nullptr;
}

// The gem price of one supply item; -1 (logged) without a table row.
int GemPrice(int item) {
  // Missing tables give -1 too, without a log line. Code that charges must test for a negative
  // price first, since a balance of zero or more would seem to cover -1.
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return -1;
  try {
    return tables->SuppliesDataList.GetPrice1(item);
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("ReadyMenu: no price for supply ") + std::to_string(item) +
                        " (" + error.what() + ")");
    return -1;
  }
}

// Cuts the fraction off, so an average of 78.9 shows as 78.
std::string Whole(float value) { return std::to_string(static_cast<int>(value)); }

std::string Name(const RosterData& roster) { return roster.Name.value_or(""); }

}  // namespace

// A null pitcher keeps whatever the card showed before. A null roster skips only the logo; the
// resting ace's card is filled that way, and the rating labels it lacks are passed over by
// SetText.
void ReadyPitcherCard::Show(const PlayerData* pitcher, const RosterData* roster) {
  if (!pitcher) return;
  SetText(name, pitcher->PlayerName);
  Utils::SetPlayerBg(playerBg, pitcher->OverallRating);
  Utils::SetStar(stars, pitcher->OverallRating);
  TeamPictures::Photo(photo.get(), *pitcher, roster);
  if (roster) TeamPictures::Logo(team.get(), *roster);
  SetText(labelArm, std::to_string(pitcher->ArmRating));
  SetText(labelCtl, std::to_string(pitcher->ControlRating));
  SetText(labelStf, std::to_string(pitcher->StuffRating));
}

// The layout fills the popup list with these same strings and InningsOf turns them back, so a
// change of wording has to be made in all three places.
const char* ReadyMenu::InningsText(EMatchInnings type) {
  switch (type) {
    case EMatchInnings::one: return "1 innings";
    case EMatchInnings::three: return "3 innings";
    case EMatchInnings::six: return "6 innings";
    default: return "9 innings";
  }
}

// The match is exact, and nine is the answer for "9 innings" as well as for a text that is not
// listed.
EMatchInnings ReadyMenu::InningsOf(const std::string& text) {
  if (text == "1 innings") return EMatchInnings::one;
  if (text == "3 innings") return EMatchInnings::three;
  if (text == "6 innings") return EMatchInnings::six;
  return EMatchInnings::nine;
}

void ReadyMenu::Awake() {
  ShellMenu::Awake();
  // Range leaves out its upper end, hence hi + 1: randomInt(0, 1) can then give 1. A function that
  // was set beforehand is kept.
  if (!randomInt) randomInt = [](int lo, int hi) { return sv::Random::Range(lo, hi + 1); };
}

void ReadyMenu::OnEnter() {
  ShellMenu::OnEnter();
  // Dropped before SetInnings runs, which would otherwise write into the last visit's game. If no
  // new game is made, the play and heat-wrap handlers stop at the null pointer.
  game = nullptr;
  S::Show(labelNoGems ? labelNoGems->gameObject() : nullptr, false);
  const SettingData* settings = S::Settings();
  SetInnings(static_cast<EMatchInnings>(settings ? settings->gameInnings : 0));
  if (!ChooseSides()) return;
  const auto& manager = AppManager::instance ? AppManager::instance->GameManger : nullptr;
  if (!manager) {
    sv::Debug::LogError("ReadyMenu: no game manager to make the game with");
    return;
  }
  game = manager->CreateGame(MatchType(), matchInnings, r1, r2);
  UpdateItem();
  // Comes after UpdateItem because the heat-wrap step depends on whether that call left the offer
  // showing.
  UpdateTutorials();
}

// Works out the opponent and the user's side in locals and writes r1 and r2 only once both are
// known, so a failed choice does not leave a half-set pair.
bool ReadyMenu::ChooseSides() {
  MyTeamData* career = S::Career();
  if (!career || !career->rosterData) return false;
  std::shared_ptr<RosterData> opponent;
  bool userHome = true;
  switch (MatchType()) {
    case EMatchType::QuickGame: {
      if (const StorageManager* tables = StorageManager::Current()) {
        opponent = std::make_shared<RosterData>(tables->GetQucikGameRoster());
      }
      // The coin is tossed even in the tutorial, where the user visits whatever it says. Otherwise
      // 0 makes him the visitor and 1 puts him at home.
      const bool coinVisits = randomInt(0, 1) == 0;
      userHome = !coinVisits && !TutorialGame();
      SetText(matchType, "Quick Game");
      break;
    }
    case EMatchType::LeagueGame:
      if (const MySeasonData* season = career->seasonData.get()) {
        userHome = season->finalNum != 0 ? season->IsHomeTeamInFinal() : season->IsHomeTeam();
        opponent = season->GetRosterData();
      }
      SetText(matchType, "Season Game");
      break;
    case EMatchType::CupGame:
      userHome = randomInt(0, 1) != 1;
      if (const MyCupData* cup = career->cupData.get(); cup && cup->rosterData) {
        const int round = cup->roundNum;
        // The round is a zero-based index: with four rosters, rounds 0 to 3 find an opponent.
        // Round 4 leaves it empty and ends in the logged failure below.
        if (round >= 0 && round < static_cast<int>(cup->rosterData->size())) {
          opponent = (*cup->rosterData)[static_cast<size_t>(round)];
        }
      }
      SetText(matchType, "Cup Game");
      break;
  }
  if (!opponent) {
    sv::Debug::LogError("ReadyMenu: the career holds no opponent for this game");
    return false;
  }
  r1 = userHome ? career->rosterData : opponent;
  r2 = userHome ? opponent : career->rosterData;
  return true;
}

// matchInnings must be written before the popup: SetValue raises the change, and InningChange then
// finds both equal and stops. In the other order a value set from code would click and come back
// in here.
void ReadyMenu::SetInnings(EMatchInnings type) {
  matchInnings = type;
  if (popupList) popupList->SetValue(InningsText(type));
  SetText(labelInning, popupList ? popupList->value() : InningsText(type));
  if (game) game->MatchInnings = type;
}

// With three innings set, picking "6 innings" parses to six, which differs, so it clicks and goes
// on to SetInnings; that also updates the prepared game.
void ReadyMenu::InningChange() {
  // Setting the value from code raises the change too; only the player's choice clicks.
  if (!popupList || InningsOf(popupList->value()) == matchInnings) return;
  S::PlaySound(SoundIds::ButtonClick);
  SetInnings(InningsOf(popupList->value()));
}

// Names and starters are read from the game, the averages from the rosters. A starter changed by
// the heat wrap therefore shows up here without a change to r1 or r2.
void ReadyMenu::UpdateItem() {
  MyTeamData* career = S::Career();
  if (!game || !career || !r1 || !r2) return;
  const PlayerData* visitPitcher = Pitcher(game->VisitingTeam->Pitcher);
  const PlayerData* homePitcher = Pitcher(game->HomeTeam->Pitcher);
  SetText(visitName, game->VisitingTeam->UserName.value_or(""));
  SetText(homeName, game->HomeTeam->UserName.value_or(""));
  SetText(visitBat, Whole(r2->GetAvgBat()));
  SetText(homeBat, Whole(r1->GetAvgBat()));
  SetText(visitPitch, Whole(r2->GetAvgPitch()));
  SetText(homePitch, Whole(r1->GetAvgPitch()));
  card1.Show(visitPitcher, r2.get());
  card2.Show(homePitcher, r1.get());

  aceNum = -1;
  const RosterData& user = UserAtHome() ? *r1 : *r2;
  const int starter = UserAtHome() ? game->HomeTeam->Pitcher : game->VisitingTeam->Pitcher;
  // The offer stands only while the user's SP1 is set and is not already starting. Once a heat
  // wrap has made him the starter, the next call leaves aceNum at -1 and hides the offer.
  if (user.SP1 != 0 && user.SP1 != starter) aceNum = user.SP1;
  S::Show(spriteIce, aceNum != -1);
  if (aceNum != -1) {
    card3.Show(Pitcher(aceNum), nullptr);
    SetIce();
  }
  SetAuto();
  if (playerIcon) {
    // Read after the offer was shown or hidden above. Without the offer the icon sits 40 units
    // lower, in the room the offer would take.
    playerIcon->transform()->SetLocalPosition({0, S::Shown(spriteIce) ? -46.0f : -86.0f, 0});
  }
  S::Save();
}

// Shows either the owned count or the gem price, never both; with no wraps left the price takes
// the count's place.
void ReadyMenu::SetIce() {
  const MyTeamData* career = S::Career();
  if (!career) return;
  const bool owned = career->iceWrapNum != 0;
  S::Show(iceOwn, owned);
  S::Show(icePrice, !owned);
  if (owned) SetOwnText(iceOwn, "OWN:" + std::to_string(career->iceWrapNum));
  else SetOwnText(icePrice, std::to_string(GemPrice(kHeatWrapItem)));
}

void ReadyMenu::SetAuto() {
  const MyTeamData* career = S::Career();
  if (!career) return;
  const bool owned = career->autoPlayNum != 0;
  S::Show(autoOwn, owned);
  S::Show(autoPrice, !owned);
  // The bare number is enough here because the layout puts a separate "OWN" caption beside it,
  // which the heat wrap's count does not have.
  if (owned) SetOwnText(autoOwn, std::to_string(career->autoPlayNum));
  else SetOwnText(autoPrice, std::to_string(GemPrice(kAutoPlayItem)));
}

// Picks at most one tutorial step, the earliest that is still open and fits this match, and runs
// it when the controller reports that the menu has been brought in.
void ReadyMenu::UpdateTutorials() {
  const MyTeamData* career = S::Career();
  TutorialsManager* tutorials = TutorialsManager::instance.get();
  ControlStateController* c = Controller();
  if (!career || !tutorials || !c) return;
  const MyTutorials& flags = career->tutorialsData;
  const EMatchType type = MatchType();
  void (TutorialsManager::*step)(ControlStateController*) = nullptr;
  if (!flags.firstMain) {
    step = &TutorialsManager::SetFirstMain;
  } else if (!flags.firstSeasonPlay && tutorials->id == 2 && type == EMatchType::LeagueGame) {
    step = &TutorialsManager::SetSeason;
  } else if (!flags.firstHeatWrapReady && type != EMatchType::QuickGame && S::Shown(spriteIce)) {
    step = &TutorialsManager::SetHeatWrap;
  }
  if (!step) return;
  // The step runs later, when the manager may be gone, so the handler holds a Ref and tests it
  // instead of keeping the raw pointer.
  sv::Ref<TutorialsManager> hook(tutorials);
  c->OnBringInComplete.Subscribe(this, [hook, step](ControlStateController& done) {
    if (hook) (hook.get()->*step)(&done);
  });
}

void ReadyMenu::OnExit() {
  ShellMenu::OnExit();
  if (TutorialsManager* tutorials = TutorialsManager::instance.get()) {
    S::Show(tutorials->bg, false);
    // The heat-wrap panel belongs to this menu: left unanswered it shows again next time.
    S::Show(tutorials->heatWarpItem, false);
    // Hiding starts at index 2; the first two entries are left as they are.
    for (size_t k = 2; k < tutorials->firstSeason.size(); ++k) S::Show(tutorials->firstSeason[k], false);
  }
  // Without this a step subscribed on this visit could still run on a later one.
  if (ControlStateController* c = Controller()) c->OnBringInComplete.Clear();
}

void ReadyMenu::PlayAciton() {
  S::PlaySound(SoundIds::ButtonClick);
  MyTeamData* career = S::Career();
  StoreManager* store = StoreManager::Current();
  if (!game || !career || !store || !AppManager::instance) return;
  // Tested before the rotation and the save are touched, so a match whose scene is not in the
  // build leaves no trace in the career.
  if (!S::SceneInBuild(1)) {
    S::GoToScene(1);
    return;
  }
  const bool visits = game->IsCurrentUserVisitingTeam();
  career->rotationData.Set(visits ? game->VisitingTeam->Pitcher : game->HomeTeam->Pitcher,
                           game->Matchup);
  if (TutorialGame()) {
    // The tutorial game becomes active directly and bypasses the store. Other games are stored
    // first and then fetched by their match type's ID, so the active game is the one the store
    // hands out.
    AppManager::instance->ActiveGame = game;
  } else {
    store->gameDataList->Store(game);
    AppManager::instance->ActiveGame = store->gameDataList->GetByID(GameManager::GameID(MatchType()));
  }
  // The choice is remembered only when a match is started, not on each change of the popup;
  // OnEnter reads it back.
  if (SettingData* settings = S::Settings()) settings->gameInnings = static_cast<int>(matchInnings);
  S::Save();
  S::GoToScene(1);
}

// Spends an owned ticket first and gems only when there is none. The two payment fields are reset
// and then record what was taken, so a cancel can undo exactly that: at a price of 5, a user with
// 12 gems keeps 7 and autoPaidGems_ is 5.
bool ReadyMenu::TakeAutoTicket() {
  MyTeamData* career = S::Career();
  if (!career) return false;
  autoPaidWithTicket_ = false;
  autoPaidGems_ = 0;
  if (career->autoPlayNum > 0) {
    --career->autoPlayNum;
    autoPaidWithTicket_ = true;
    return true;
  }
  const int price = GemPrice(kAutoPlayItem);
  // Has to precede the balance test: 0 < -1 is false, so a missing price would pass there, and
  // subtracting -1 would add a gem.
  if (price < 0) return false;
  if (career->gem < price) {
    ShowNoGems("AUTO PLAY", price);
    return false;
  }
  Platform::FlurryLogEvent(Flurry::Item, FlurryType::ItemPurchase, 200 + kAutoPlayItem);
  career->gem -= price;
  autoPaidGems_ = price;
  S::RefreshTopBar();
  return true;
}

// At most one of the two payments is set, so both can be handed back without asking which it was.
// Clearing them makes a second call return nothing.
void ReadyMenu::ReturnAutoTicket() {
  MyTeamData* career = S::Career();
  if (!career) return;
  if (autoPaidWithTicket_) ++career->autoPlayNum;
  career->gem += autoPaidGems_;
  autoPaidWithTicket_ = false;
  autoPaidGems_ = 0;
  sv::Debug::Log("ReadyMenu: auto-play cancelled, its ticket given back");
  SetAuto();
  S::RefreshTopBar();
  S::Save();
}

// The message also goes to the log, which is the only output when there is no label. Once shown,
// the label stays until OnEnter hides it.
void ReadyMenu::ShowNoGems(const char* item, int price) {
  const std::string text = std::string("Not enough gems: ") + item + " costs " +
                           std::to_string(price) + " gems";
  sv::Debug::Log("ReadyMenu: " + text);
  if (!labelNoGems) return;
  labelNoGems->SetText(text);
  labelNoGems->gameObject()->SetActive(true);
}

// Payment comes before the loading overlay, whose two callbacks either settle the game or give the
// payment back.
void ReadyMenu::AutoAction() {
  S::PlaySound(SoundIds::ButtonClick);
  ShellManager* shell = ShellManager::instance.get();
  const MyTeamData* career = S::Career();
  if (!shell || !career || !r1 || !r2) return;
  if (!TakeAutoTicket()) {
    S::Save();
    return;
  }
  const EMatchType type = MatchType();
  if (type == EMatchType::LeagueGame) {
    Platform::FlurryLogEvent(Flurry::Season, FlurryType::SeasonAutoPlay, 0);
  } else if (type == EMatchType::CupGame && career->cupData) {
    // Round and difficulty share one number: round 2 at difficulty 3 is logged as 32.
    Platform::FlurryLogEvent(Flurry::Cup, FlurryType::CupAutoPlay,
                             career->cupData->roundNum + 10 * career->cupDiffNum);
  }
  Platform::FlurryLogEvent(Flurry::Item, FlurryType::ItemUse, 200 + kAutoPlayItem);
  // The callbacks may outlive the menu, so they hold a Ref and test it before calling back.
  sv::Ref<ReadyMenu> self(this);
  shell->ShowAutoLoading(
      [self] {
        if (self) self->ShowEndOfGame();
      },
      [self] {
        if (self) self->ReturnAutoTicket();
      });
  S::Save();
}

void ReadyMenu::ShowEndOfGame() {
  AppManager* root = AppManager::instance.get();
  if (!root || !r1 || !r2) return;
  // From here on the payment is final: with the fields cleared, a late ReturnAutoTicket would give
  // nothing back.
  autoPaidWithTicket_ = false;
  autoPaidGems_ = 0;
  int runs1 = 0;
  int runs2 = 0;
  const bool won = root->AutoGame(*r1, *r2, runs1, runs2);
  // Only the runs come from the simulation. Hits are the runs plus 3 to 9, so a team with 4 runs
  // shows 7 to 13 hits, and errors are drawn on their own from 0 to 4.
  const int hits1 = runs1 + randomInt(3, 9);
  const int hits2 = runs2 + randomInt(3, 9);
  const int errors1 = randomInt(0, 4);
  const int errors2 = randomInt(0, 4);
  const bool userVisits = !UserAtHome();
  const bool lost = UserLost(won, userVisits);
  // The result is booked from the user's point of view, own runs first. If he visits and wins 5 to
  // 3, runs2 (5), runs1 (3) and hits2 are passed; the box score below keeps the home team first.
  root->StoreMatchupGameResult(MatchType(), !lost, true, userVisits ? runs2 : runs1,
                               userVisits ? runs1 : runs2, userVisits ? hits2 : hits1);
  Achievements::UpdateUserAchievementDataAtEndOfGame(nullptr, false);
  S::Save();
  if (!ShellManager::instance) return;
  ShellManager::instance->ShowEndOfGame(
      {lost ? "You Lost!" : "You Win!", Name(*r1), std::to_string(runs1), std::to_string(hits1),
       std::to_string(errors1), Name(*r2), std::to_string(runs2), std::to_string(hits2),
       std::to_string(errors2)});
}

// Makes the resting ace the starter for one owned wrap or its price in gems. The closing
// UpdateItem redraws the menu and also saves, so there is no save of its own here.
void ReadyMenu::UseIceWeap() {
  S::PlaySound(SoundIds::ButtonClick);
  MyTeamData* career = S::Career();
  if (!career || !game || aceNum < 0) return;
  const EMatchType type = MatchType();
  if (career->iceWrapNum > 0) {
    --career->iceWrapNum;
    career->rotationData.UseIce(aceNum, type);
  } else {
    const int price = GemPrice(kHeatWrapItem);
    // Either failure leaves the game and the gems untouched, but only a known price can be named
    // in the message.
    if (price < 0 || career->gem < price) {
      UpdateItem();
      if (price >= 0) ShowNoGems("HEAT WRAP", price);
      return;
    }
    Platform::FlurryLogEvent(Flurry::Item, FlurryType::ItemPurchase, 200 + kHeatWrapItem);
    career->gem -= price;
    career->rotationData.UseIce(aceNum, type);
    S::RefreshTopBar();
  }
  Platform::FlurryLogEvent(Flurry::Item, FlurryType::ItemUse, 200 + kHeatWrapItem);
  TeamData& user = UserAtHome() ? *game->HomeTeam : *game->VisitingTeam;
  const int ace = (UserAtHome() ? r1 : r2)->SP1;
  user.Pitcher = ace;
  // The vitality has to change together with the pitcher, or the new starter would carry the
  // former one's value.
  user.CurrentPitcherVitality = AppManager::instance ? AppManager::instance->GetVitality(ace) : 0;
  UpdateItem();
}

// The layout's buttons name their handlers by these strings, so the spelling here and there must
// agree exactly. The table is built once, on the first call.
const sv::MethodTable& ReadyMenu::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ReadyMenu>()
                                           .Add("PlayAciton", &ReadyMenu::PlayAciton)
                                           .Add("AutoAction", &ReadyMenu::AutoAction)
                                           .Add("UseIceWeap", &ReadyMenu::UseIceWeap)
                                           .Add("InningChange", &ReadyMenu::InningChange);
  return table;
}

}  // namespace baseball
