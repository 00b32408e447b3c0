#pragma once

namespace suite {

class CourtHud;

// The screens of a head-to-head match on a court's canvas (the HUD of both sides, the waiting
// panel, the classic score and result panels, the championship's set panel, cups and result),
// and the controller templates of the two kinds of match.
class MatchScreens {
 public:
  static constexpr const char* kClassicController = "ClassicController";
  static constexpr const char* kTouramentController = "TouramentController";

  static void RegisterTemplates();
  // Made switched off; the match controller opens them. The match's PAUSE asks `court` for the
  // pause panel.
  static void Build(CourtHud& court);
};

}  // namespace suite
