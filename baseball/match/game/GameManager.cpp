/*
 * Builds games from rosters and books finished ones into the career. CreateMatchupGame finds the
 * opponent and the home side, then CreateGame makes the two teams and hands them to the setup
 * step, which chooses starters, batting orders and a scoreboard. The new game is then stored, made
 * active and saved. After the last out, the statistics step adds the user's side to the career
 * totals. The helpers reach tables and save data through the AppManager instance, which must exist
 * before any of them is called.
 */
#include "baseball/match/game/GameManager.h"

#include "baseball/foundation/root/AppManager.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

AppManager& Root() { return *AppManager::instance; }

MyTeamData& Career() { return *Root().StoreManager->myTeamData; }

// The roster must not be null, as its name is read at once. The team shares the roster object
// instead of copying it, so later changes to that roster are visible through the team.
std::shared_ptr<TeamData> NewTeam(const std::shared_ptr<RosterData>& roster) {
  auto team = std::make_shared<TeamData>();
  team->UserName = roster->Name;
  team->RosterData = roster;
  // No pitcher is in line for a win, loss or save before the first lead; left at 0 the game's
  // end would credit them to a player with id 0.
  team->PotentialWinningPitcher = team->PotentialLosingPitcher = -1;
  team->PotentialSavePitcher = -1;
  return team;
}

std::shared_ptr<ScoreboardData> NewScoreboard() {
  auto board = std::make_shared<ScoreboardData>();
  board->Inning = 1;
  // -1 stands for nobody on the base, because 0 could be read as a player id.
  board->PlayerOnFirst = board->PlayerOnSecond = board->PlayerOnThird = -1;
  board->EarnedRunPlayerOnFirst = board->EarnedRunPlayerOnSecond = -1;
  board->EarnedRunPlayerOnThird = -1;
  board->InningHalf = EInningHalf::Top;
  return board;
}

// One pick of the batting order: the slot it fills and its weights of hitting, power and the
// third rating.
struct Pick {
  int slot;
  float hit, power, third;
};
// Row order is the order of choosing, and the slot is where the chosen batter hits: the best by
// 0.6, 0.2 and 0.2 is taken first and bats third (slot 2), and the leadoff man is picked from the
// remaining eight. The last four rows share their weights, so slots 5 to 8 run from better to
// worse. Each slot from 0 to 8 must appear exactly once, or a place in the order stays 0.
constexpr Pick kPicks[GameManager::kBattingSlots] = {
    {2, 0.6f, 0.2f, 0.2f}, {0, 0.3f, 0.1f, 0.6f}, {3, 0.1f, 0.8f, 0.1f},
    {1, 0.1f, 0.1f, 0.8f}, {4, 0.4f, 0.6f, 0.0f}, {5, 0.5f, 0.3f, 0.2f},
    {6, 0.5f, 0.3f, 0.2f}, {7, 0.5f, 0.3f, 0.2f}, {8, 0.5f, 0.3f, 0.2f}};

// The fielding slots in the order the batting order considers them, designated hitter last.
constexpr ERosterPositionType kLineup[GameManager::kBattingSlots] = {
    ERosterPositionType::Catcher,     ERosterPositionType::FirstBase,
    ERosterPositionType::SecondBase,  ERosterPositionType::ThirdBase,
    ERosterPositionType::Shortstop,   ERosterPositionType::LeftField,
    ERosterPositionType::CenterField, ERosterPositionType::RightField,
    ERosterPositionType::DesignatedHitter};

std::shared_ptr<RosterData> CupOpponent(const MyTeamData& career) {
  if (!career.cupData || !career.cupData->rosterData) return nullptr;
  const auto& rosters = *career.cupData->rosterData;
  const int round = career.cupData->roundNum;
  // The round indexes the roster list from 0, so with 4 rosters, round 4 has no opponent and
  // yields null.
  if (round < 0 || round >= static_cast<int>(rosters.size())) return nullptr;
  return rosters[static_cast<size_t>(round)];
}

}  // namespace

void GameManager::Install() {
  AppManager::SetGameManagerFactory([] { return std::make_shared<GameManager>(); });
}

std::string GameManager::GameID(EMatchType matchType) {
  switch (matchType) {
    case EMatchType::QuickGame: return "QuickGame";
    case EMatchType::LeagueGame: return "LeagueGame";
    case EMatchType::CupGame: return "CupGame";
  }
  // A value outside the named types becomes its number as text.
  return std::to_string(static_cast<int>(matchType));
}

std::shared_ptr<GameData> GameManager::CreateGame(
    EMatchType matchType, EMatchInnings matchInnings,
    const std::shared_ptr<RosterData>& playerRosterData,
    const std::shared_ptr<RosterData>& opponenRostertData) {
  auto game = std::make_shared<GameData>();
  game->ID = GameID(matchType);
  game->Matchup = matchType;
  game->MatchInnings = matchInnings;
  game->HomeTeam = NewTeam(playerRosterData);
  game->VisitingTeam = NewTeam(opponenRostertData);
  // Needs both teams in place, since it reads their rosters and writes their pitchers and batting
  // orders.
  SetupBattingOrdersPitchersAndScoreboardForNewGame(*game, matchType);
  return game;
}

std::shared_ptr<GameData> GameManager::CreateMatchupGame(EMatchType matchType,
                                                         EMatchInnings matchInnings) {
  MyTeamData& career = Career();
  std::shared_ptr<RosterData> opponent;
  // Quick and cup games keep this default; only a league game can make the user the visitor.
  bool userHome = true;
  switch (matchType) {
    case EMatchType::QuickGame:
      opponent = std::make_shared<RosterData>(Root().StorageManager->GetQucikGameRoster());
      break;
    case EMatchType::LeagueGame:
      if (const MySeasonData* season = career.seasonData.get()) {
        opponent = season->GetRosterData();
        // A final number above 0 switches the home side from the regular schedule's answer to the
        // final's.
        userHome = season->finalNum > 0 ? season->IsHomeTeamInFinal() : season->IsHomeTeam();
      }
      break;
    case EMatchType::CupGame: opponent = CupOpponent(career); break;
  }
  // Checked before the game is created, so a failure leaves the open-game list and the active game
  // as they were.
  if (!opponent || !career.rosterData) {
    sv::Debug::LogError("GameManager: the career holds no opponent for a " + GameID(matchType));
    return nullptr;
  }
  const std::shared_ptr<RosterData>& user = career.rosterData;
  std::shared_ptr<GameData> game = userHome
                                       ? CreateGame(matchType, matchInnings, user, opponent)
                                       : CreateGame(matchType, matchInnings, opponent, user);
  AppManager& root = Root();
  // Stored before the save, so that the save includes the new game.
  root.StoreManager->gameDataList->Store(game);
  root.ActiveGame = game;
  root.StoreManager->Save();
  return game;
}

// Prepares the teams and scoreboard for a first pitch. An existing scoreboard marks a game whose
// pitchers and batting orders are already chosen, so those are kept while the scoreboard and
// pitcher counters start over.
void GameManager::SetupBattingOrdersPitchersAndScoreboardForNewGame(GameData& game,
                                                                     EMatchType matchType) {
  if (!game.Scoreboard) {
    // One slot serves both teams: if the user's third starter is the first one available, the
    // opponent also starts its SP3.
    const int slot = GetBestAvailablePitchingRotationSlotForUser(matchType);
    SetStartingPitcherForTeam(*game.VisitingTeam, slot);
    SetStartingPitcherForTeam(*game.HomeTeam, slot);
    SetBattingOrderForTeamGivenOpposingPitcher(*game.VisitingTeam, game.HomeTeam->Pitcher);
    SetBattingOrderForTeamGivenOpposingPitcher(*game.HomeTeam, game.VisitingTeam->Pitcher);
  }
  // Must follow the check above, which relies on the old scoreboard to tell whether the game was
  // set up before.
  game.Scoreboard = NewScoreboard();
  game.PlayStyle = EPlayStyle::InningOfStart;
  for (TeamData* team : {game.HomeTeam.get(), game.VisitingTeam.get()}) {
    // Vitality is looked up by pitcher id, so the starters have to be set by now.
    team->CurrentPitcherVitality = Root().GetVitality(team->Pitcher);
    team->pitchesNum = 0;
    team->CurrentPitcherInningsPitched = 0;
  }
}

int GameManager::GetBestAvailablePitchingRotationSlotForUser(EMatchType matchType) {
  MyTeamData& career = Career();
  // Slot 1 is the fallback when the loop finds no active starter. If slots 1 and 2 are inactive
  // and 3 is active, the loop stops at 3 without asking about 4 and 5.
  int best = 1;
  for (int slot = 1; slot <= 5; ++slot) {
    const int starter =
        career.rosterData ? GetStartingPitcherIDForSlot(*career.rosterData, slot) : 0;
    if (career.rotationData.IsActive(starter, matchType)) {
      best = slot;
      break;
    }
  }
  Root().StoreManager->Save();
  return best;
}

void GameManager::SetStartingPitcherForTeam(TeamData& teamData, int iSlot) {
  teamData.Pitcher =
      teamData.RosterData ? GetStartingPitcherIDForSlot(*teamData.RosterData, iSlot) : 0;
}

int GameManager::GetStartingPitcherIDForSlot(const RosterData& rosterData, int iSlot) {
  switch (iSlot) {
    case 2: return rosterData.SP2;
    case 3: return rosterData.SP3;
    case 4: return rosterData.SP4;
    case 5: return rosterData.SP5;
    default: return rosterData.SP1;
  }
}

// Collects the nine fielders' ratings into parallel arrays, then lets each row of the pick table
// claim one batter. Index i means the same player in the id, rating and chosen arrays.
void GameManager::SetBattingOrderForTeamGivenOpposingPitcher(TeamData& teamData, int) {
  Ratings ids{}, hit{}, power{}, control{};
  const StorageManager& tables = *Root().StorageManager;
  for (int i = 0; i < kBattingSlots; ++i) {
    ids[i] = teamData.RosterData ? teamData.RosterData->GetRosterPositionType(kLineup[i]) : 0;
    // An empty slot or an unknown id scores 0 and bats where the picks leave it.
    if (const PlayerData* batter = tables.BatterDataList.getByID(ids[i])) {
      hit[i] = batter->HittingRating;
      power[i] = batter->PowerRating;
      control[i] = batter->ControlRating;
    }
  }
  Chosen chosen{};
  std::vector<int> order(kBattingSlots);
  for (const Pick& pick : kPicks) {
    // Nine picks over nine candidates leave at least one free each time, so the -1 result does not
    // occur here and the value can be used as an index.
    const int i = GetBatterNum(chosen, hit, power, control, pick.hit, pick.power, pick.third);
    chosen[i] = true;
    order[pick.slot] = ids[i];
  }
  teamData.BattingOrder = std::move(order);
}

int GameManager::GetBatterNum(const Chosen& flag, const Ratings& hit, const Ratings& power,
                              const Ratings& speed, float fHit, float fPower, float fSpeed) {
  int best = -1;
  float bestScore = 0;
  for (int i = 0; i < kBattingSlots; ++i) {
    if (flag[i]) continue;
    const float score = hit[i] * fHit + power[i] * fPower + speed[i] * fSpeed;
    // The -1 test lets the first free batter in even with a score of 0. After that only a strictly
    // higher score replaces him, so ties go to the earlier lineup position. Ratings of 80, 50 and
    // 60 under weights 0.6, 0.2 and 0.2 score 48 + 10 + 12 = 70.
    if (best == -1 || score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

// Adds to the career totals instead of replacing them, so it must run once per finished game; a
// second call would count the same game twice.
void GameManager::UpdateAllUserTeamAndPlayerStatsForLocalUser(const GameData& activeGame) {
  // A user who is not the visitor is taken to be the home team, and the opponent's statistics are
  // not booked.
  const TeamData& team =
      activeGame.IsCurrentUserVisitingTeam() ? *activeGame.VisitingTeam : *activeGame.HomeTeam;
  MyTeamData& career = Career();
  MyStatsData& stats = career.statsData;
  for (const auto& [stat, value] : team.TeamStats.Items) stats.team.AddTo(stat, value);
  for (const auto& [player, playerStats] : team.PlayerStats.Items) {
    for (const auto& [stat, value] : playerStats.Items) {
      stats.playerStats.AddTo(player, stat, value);
    }
  }
  if (team.PlayerStats.Items.size() > 30) career.UpdateStatsToRemoveOldPlayers();
  Root().StoreManager->Save();
}

}  // namespace baseball
