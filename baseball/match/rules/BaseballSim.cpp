/*
 * Gives the rules engine access to the match it works on, and turns results into captions. The
 * small accessors reach the running game, its teams, the scoreboard and the tables through the app
 * object, and take the random source, driver and field play from links. The rating helpers add the
 * user's bat to a batter's ratings, and the remaining methods turn hitResult and
 * specialPostPlayInfoToShow into yes-or-no answers and display text. Nothing here writes the
 * engine's fields, though Draw takes a value from the random source. An active game must exist,
 * and the driver and field links must be set, before the accessors that dereference them run.
 */
#include "baseball/match/rules/BaseballSim.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/FieldPlay.h"
#include "baseball/match/rules/RulesRandom.h"

namespace baseball {

using R = EHitResult;

AppManager& BaseballSim::App() const { return links.app ? *links.app : *AppManager::instance; }

MyTeamData* BaseballSim::CareerTeam() const { return links.career; }

const StorageManager& BaseballSim::Tables() const { return *App().StorageManager; }

// Dereferenced without a check, so there must be an active game before a rule that goes through
// Game, Board or either team accessor is called.
GameData& BaseballSim::Game() const { return *App().ActiveGame; }

ScoreboardData& BaseballSim::Board() const { return *Game().Scoreboard; }

TeamData& BaseballSim::PitchingTeam() const { return *Game().PitchingTeam(); }

TeamData& BaseballSim::HittingTeam() const { return *Game().HittingTeam(); }

RulesRandom& BaseballSim::Random() const {
  return links.random ? *links.random : EngineRandom::Shared();
}

// One call takes one value from the source. Adding, dropping or reordering calls changes what
// later rules draw, and with it the replay from a given seed.
float BaseballSim::Draw() const { return Random().value(); }

bool BaseballSim::UserBats() const { return links.driver->gameStyle() == EGameStyle::HitBall; }

bool BaseballSim::ManOnBase(int base) const { return Game().ManOnBase(base); }

bool BaseballSim::BasesEmpty() const { return !ManOnBase(1) && !ManOnBase(2) && !ManOnBase(3); }

int BaseballSim::UpgradeLevel(const TeamData& team, EUpgradeCategory category) const {
  // A team without roster data counts as level 0, so the upgrade terms multiplied by this level
  // simply vanish.
  return team.RosterData ? team.RosterData->GetUpgradeLevel(category) : 0;
}

int BaseballSim::BatterHitting(const PlayerData& batter) const {
  // The bat bonus counts only while the user is at the plate; a computer batter keeps his plain
  // rating. A rating of 60 with a bat bonus of 5 gives 65 for the user's batter and 60 otherwise.
  return batter.HittingRating + (UserBats() ? GetBatHit() : 0);
}

int BaseballSim::BatterPower(const PlayerData& batter) const {
  return batter.PowerRating + (UserBats() ? GetBatPower() : 0);
}

int BaseballSim::SpeedOf(int playerId) const {
  // An id the batter table does not hold yields speed 0 instead of failing.
  const PlayerData* player = Tables().BatterDataList.getByID(playerId);
  return player ? player->SpeedRating : 0;
}

DefenseType BaseballSim::Infield() const { return links.field->defenseTypeInfield(); }

int BaseballSim::BatterId() const { return links.field->BatterId(); }

bool BaseballSim::IsGoodHitResult() const {
  // Good is wider than a base hit: both fly outs and the error on a fly ball count, while a bunt
  // single and an error on a grounder do not.
  switch (hitResult) {
    case R::HomeRun:
    case R::Double:
    case R::Single:
    case R::FlyOutRunnerOnThirdTags:
    case R::FlyOut:
    case R::ErrorOneBaseOnFlyBall:
    case R::InfieldSingle:
    case R::InfieldSingleInHole:
      return true;
    default:
      return false;
  }
}

bool BaseballSim::IsHitResult() const {
  return hitResult == R::None || hitResult == R::Foul || hitResult == R::FoulBunt;
}

std::string_view BaseballSim::SpecialPostPlayInfoText(ESpecialPostPlayInfoToShow info) {
  // Indexed by the enum's numeric value, so the order must match ESpecialPostPlayInfoToShow
  // exactly. Values 4 and 5 share one text because the sacrifice fly differs only in its main
  // caption.
  static constexpr std::string_view texts[] = {
      "",
      "\nGrand Slam!",
      "\n3 Runs Score!",
      "\n2 Runs Score!",
      "\n1 Run Scores!",
      "\n1 Run Scores!",
      "\nRunner to Second",
      "\nRunner to Third",
      "\nRunners Advance",
      "\nBases Loaded",
      "\nDouble Play!",
      "\nDouble Play!\n1 Run Scores",
      "\nOut at 2nd on\nFielder's Choice",
      "\nOut at 2nd on\nFielder's Choice\nAnd 1 Run Scores",
      "\nStolen Base!",
      "\nCaught Stealing!",
  };
  // A value outside 0 to 15 yields an empty text, not a read past the table. A new enum member
  // needs both a new entry and a higher bound.
  const int index = static_cast<int>(info);
  return index >= 0 && index < 16 ? texts[index] : "";
}

std::string BaseballSim::DetermineHitResultStringToShow() const {
  using I = ESpecialPostPlayInfoToShow;
  const I info = specialPostPlayInfoToShow;
  // Read from the board at the moment of the call, so the caption depends on when it is requested.
  // With 0 strikes a steal, wild pitch or passed ball opens with "Ball!", with 1 or more it opens
  // with "Strike!".
  const bool noStrike = Board().Strikes <= 0;
  const auto counted = [noStrike](const char* ball, const char* strike) {
    return noStrike ? ball : strike;
  };
  const char* text = "";
  switch (hitResult) {
    case R::HomeRun: text = "Home Run!"; break;
    case R::Double: text = "Double!"; break;
    case R::Single: text = "Single!"; break;
    case R::Popout:
    case R::BuntPopout: text = "Popout"; break;
    case R::Lineout: text = "Lineout"; break;
    case R::FlyOutRunnerOnThirdTags:
      // The first line follows the extra info, so that the two lines agree: a run on the tag gives
      // "Sacrifice Fly!" followed by "1 Run Scores!", otherwise the play is a plain "Fly Out".
      text = info == I::OneRunScoresOnSacFly ? "Sacrifice Fly!" : "Fly Out";
      break;
    case R::FlyOut: text = "Fly Out"; break;
    case R::GroundOutPossibleDP:
      // The ellipsis leads into the second line, as in "Grounder..." and then "Double Play!". When
      // no double play came of it, the caption settles for "Ground Out".
      text = info == I::DoublePlay || info == I::DoublePlayButRunComesHome ? "Grounder..."
                                                                           : "Ground Out";
      break;
    case R::GroundOutPossibleFieldersChoice:
      text = info == I::FieldersChoiceOutAtSecond ||
                     info == I::FieldersChoiceOutAtSecondButRunComesHome
                 ? "Grounder..."
                 : "Ground Out";
      break;
    case R::GroundOutRunnersAdvance: text = "Ground Out"; break;
    case R::ErrorOneBaseOnFlyBall:
    case R::ErrorOneBaseOnGrounderField: text = "Error! Safe at First!"; break;
    case R::Walk: text = "Ball 4! It's a Walk!"; break;
    case R::Strikeout: text = "Strike 3!"; break;
    case R::Foul:
    case R::FoulBunt: text = "Foul Ball!"; break;
    case R::SafeGoingForExtraBase:
    case R::SafeOnPickoff: text = "Runner is SAFE!"; break;
    case R::OutGoingForExtraBase: text = "Runner is OUT!"; break;
    case R::SafeOnSteal: text = counted("Ball! Runner is SAFE!", "Strike! Runner is SAFE!"); break;
    case R::OutOnSteal: text = counted("Ball! Runner is OUT!", "Strike! Runner is OUT!"); break;
    case R::SingleOnBunt: text = "Single! Great Bunt!"; break;
    case R::InfieldSingle:
    case R::InfieldSingleInHole: text = "Infield Hit!"; break;
    case R::SacrificeBuntRunnersAdvance: text = "Sacrifice Bunt"; break;
    case R::InfieldInGrounderLeadRunnerOut: text = "Infield In Gounder"; break;
    case R::OutOnPickoff: text = "Runner is OUT! Picked Off!"; break;
    case R::WildPitch: text = counted("Ball! Wild Pitch!", "Strike! Wild Pitch!"); break;
    case R::PassedBall: text = counted("Ball! Passed Ball!", "Strike! Passed Ball!"); break;
    case R::HitByPitch: text = "Hit By Pitch!"; break;
    // Results without a caption, None among them, leave the text empty, and what remains is the
    // extra line alone.
    default: break;
  }
  // The extra text brings its own leading line break, so the parts are joined without a separator.
  return std::string(text) + std::string(SpecialPostPlayInfoText(info));
}

std::string_view BaseballSim::StyleName(EAtBatExpectedStyle style) {
  switch (style) {
    case EAtBatExpectedStyle::Walk: return "Walk";
    case EAtBatExpectedStyle::Strikeout: return "Strikeout";
    case EAtBatExpectedStyle::AlmostWalk: return "AlmostWalk";
    case EAtBatExpectedStyle::AlmostStrikeout: return "AlmostStrikeout";
    case EAtBatExpectedStyle::Normal: return "Normal";
  }
  // Reached only by a value outside the enum, since the switch covers its five members.
  return "";
}

}  // namespace baseball
