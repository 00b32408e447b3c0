/*
 * Fills a player card from two sources: the data tables give the player and his ratings, and the
 * current career gives his statistics. Whether he is a batter decides both the pitch label and
 * which list of twelve statistics is shown. Setup walks that list and AddStatsTeamItem turns each
 * entry into a grid cell.
 */
#include "baseball/shell/DialogPlayerInfo.h"

#include <array>

#include "baseball/foundation/career/Career.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/screen/PlayerCard.h"
#include "baseball/shell/BaseballStatFormat.h"
#include "baseball/shell/StatsTeamItem.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using S = EStats;
// The order here is the order on the card: entry 0 is the top left cell and entry 3 starts the
// second row.
constexpr std::array<EStats, 12> kBatterStats = {
    S::GamesPlayed, S::AtBats,      S::Runs,           S::Hits,
    S::HomeRuns,    S::RBIs,        S::StolenBases,    S::TotalBases,
    S::BattingAverage, S::OnBasePercentage, S::SluggingPercentage, S::OnBasePlusSlugging};
// Must stay the same length as the batter list, because Setup chooses between the two arrays in
// one expression and their types have to match.
constexpr std::array<EStats, 12> kPitcherStats = {
    S::GamesPlayed, S::InningsPitched, S::Wins, S::Losses, S::CompleteGames, S::Shutouts,
    S::Saves, S::PitchingHitsAllowed, S::EarnedRuns, S::PitchingStrikeoutsPer9Innings,
    S::EarnedRunAverage, S::Whip};

}  // namespace

void DialogPlayerInfo::Setup(int playerID) {
  const DataTables* tables = DataTables::Current();
  const PlayerData* player = tables ? tables->GetPlayerByID(playerID) : nullptr;
  if (!player) {
    sv::Debug::LogWarning("DialogPlayerInfo: no player " + std::to_string(playerID));
    return;
  }
  block.Fill(*player, PlayerRatingBlock::Captions::Card);
  const bool batter = player->IsBatter();
  if (pitchType) {
    pitchType->gameObject()->SetActive(!batter);
    if (!batter) pitchType->SetText(PitchTypeNames(*player));
  }
  const Career career = Career::Current();
  // The ratings and pitch types are already filled by now, so without a career only the statistics
  // grid stays empty.
  if (!career) return;
  const DictionaryOfStats& stats = career.team->statsData.playerStats;
  const auto& chosen = batter ? kBatterStats : kPitcherStats;
  for (size_t k = 0; k < chosen.size(); ++k) {
    AddStatsTeamItem(BaseballStatFormat::GetStatAbbreviation(chosen[k]),
                     BaseballStatFormat::GetFormattedPlayerStat(playerID, chosen[k], stats),
                     static_cast<int>(k));
  }
}

void DialogPlayerInfo::AddStatsTeamItem(const std::string& s1, const std::string& s2, int num) {
  sv::GameObject* cell = sv::Templates::Instantiate(dataPrefab.name, parent.get());
  if (!cell) return;
  if (auto* item = cell->GetComponent<StatsTeamItem>()) item->Set(s1, s2);
  sv::Transform* t = cell->transform();
  // The integer division gives the row and the remainder the column: cell 7 is column 1, row 2, at
  // x 150 and y -100.
  t->SetLocalPosition({kCellWidth * static_cast<float>(num % 3),
                       -kCellHeight * static_cast<float>(num / 3), 0});
  t->SetLocalScale(sv::Vector3::one());
}

const sv::MethodTable& DialogPlayerInfo::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogPlayerInfo>().Add("CloseAction", &DialogPlayerInfo::CloseAction);
  return table;
}

}  // namespace baseball
