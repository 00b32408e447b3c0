#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// Before each pitch: prepares the field once per entry, shows the start of a new game once,
// then opens the batter's or pitcher's dialog or goes straight to the pitch.
class ReadyState : public NamedState<ReadyState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ReadyState";

  explicit ReadyState(MatchContext& match) : NamedState(StateID::ReadyState, match) {}

  void DoBeforeEntering() override { isInit = false; }
  void Reason() override;
  void Act() override;

  void InitGamePlay();
  void Init();
  void LeftAciton();

 private:
  // The match has been prepared for the coming pitch. The machine starts here without the
  // entering step, so it starts false.
  bool isInit = false;

  // The user pitches while his team is in the field: home in the top half, visiting in the
  // bottom half.
  static EGameStyle UsersSide();
  void ApplyTestHook() const;
  void ClearPitchFlags() const;
  // The start of a game, shown once: its analytics, the overlay, the game's flag and music.
  void ShowStartOfGame() const;
  void LogStartOfGame() const;
};

}  // namespace baseball
