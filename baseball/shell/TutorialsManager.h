#pragma once
#include <array>

#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/foundation/ui/ControlStateController.h"
#include "platform/core/Ref.h"

namespace baseball {

// The shell's first-time guidance: a dark overlay, pointing hands and numbered panels. Each
// tutorial shows until its career flag is set; flags are saved at once. The menus start the
// steps (mostly on their controller's bring-in-complete event); panel buttons make the rest.
class TutorialsManager : public MonoInstance<TutorialsManager> {
 public:
  static constexpr std::string_view kClassName = "TutorialsManager";
  int id = 0;
  sv::Ref<sv::GameObject> bg;
  std::array<sv::Ref<sv::GameObject>, 3> firstMain;
  sv::Ref<sv::GameObject> handMenu, handDraft, handStats, handDaily, handField, handCup,
      handChallenge;
  sv::Ref<sv::GameObject> draftItem, seasonItem, heatWarpItem;
  std::array<sv::Ref<sv::GameObject>, 5> firstSeason;
  sv::Ref<ControlStateController> action;

  // The main tutorial, one step a call: panels 0 to 2, then the flag (from a panel button).
  void SetFirstMain(ControlStateController* c);
  void SetFirstMainStep() { SetFirstMain(nullptr); }
  // The button of a main tutorial panel: the panel goes and the next step runs; after the last
  // one the overlay goes too.
  void NextMainPanel();
  void ExitMain();
  void SetFirstDraft(ControlStateController* c);
  void DraftAction();
  void DraftFinished(bool success);
  void SetHeatWrap(ControlStateController* c);
  void SetFirstHeatWarp();
  // The season tutorial, one step a call.
  void SetSeason(ControlStateController* c);
  void SetSeasonStep() { SetSeason(nullptr); }
  void SetFirstStats();
  void SetFirstFeild();
  void SetFirstDailyTask();
  void SetSeasonKick(ControlStateController* c);
  void SetFirstSeasonKick();
  void SetCupKick(ControlStateController* c);
  void SetFirstCup();
  void SetChallengeKick(ControlStateController* c);
  void ExitKick();
  void SetHandFalse();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
