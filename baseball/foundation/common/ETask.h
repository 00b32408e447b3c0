/*
 * Numbers the condition kinds of tasks explicitly from 0 to 19, so reordering the lines leaves the
 * values alone, while inserting a kind needs an unused number.
 */
#pragma once

namespace baseball {

// Kinds of level and daily task conditions.
enum class ETask : int {
  Start = 0,
  Behavior = 1,
  BehaviorGame = 2,
  ScoresPerGame = 3,
  Scores = 4,
  ScoresByBehavior = 5,
  ScoreInChallenge = 6,
  BehaviorIn2Strike = 7,
  PitchesStrikeOut = 8,
  HitStreakInChallenge = 9,
  BehaviorInFallOut = 10,
  StrikeOutInBasesLoaded = 11,
  WinGame = 12,
  Shutout = 13,
  RegluarSeason = 14,
  SeasonFianl = 15,
  ShutoutAndScores = 16,
  SeasonRank = 17,
  Draft = 18,
  CupRound = 19,
};

}  // namespace baseball
