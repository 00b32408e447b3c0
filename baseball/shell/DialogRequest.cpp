/*
 * Asks a yes/no question whose wording depends on the request type and whose effect lies in two
 * callbacks from the caller. Setup stores the type and callbacks and writes the texts; YesAction
 * or NoAction then runs its callback, plays the click and closes. The type is kept because a Skip
 * request hides the platform's feature view, and both answers bring it back.
 */
#include "baseball/shell/DialogRequest.h"

#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellServices.h"

namespace baseball {
namespace {

int InactiveCount() {
  const MyTeamData* career = ShellServices::Career();
  // Batters and pitchers are counted together: 5 and 3 give 8. Without a career the count is 0.
  return career ? static_cast<int>(career->inactiveBatter.size() + career->inactivePitcher.size())
                : 0;
}

void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void DialogRequest::Setup(RequestType requestType, std::function<void()> yes,
                          std::function<void()> no) {
  type = requestType;
  // Either callback may be empty; the handlers test it before calling, so a caller can leave out
  // the answer it does not care about.
  _YesAction = std::move(yes);
  _NoAction = std::move(no);
  switch (type) {
    case RequestType::Restart:
      SetText(labelName, "Restart Quick Match");
      SetText(labelInfo,
              "Give up current game wont recieve any rewards. Are you sure to do that?");
      break;
    case RequestType::Skip:
      SetText(labelName, "Skip Condition");
      SetText(labelInfo, "Would you cost " + std::to_string(GlobeData::SkipGem) +
                             " chips to skip this condition?");
      Platform::HideFeatureView();
      break;
    case RequestType::Rate: break;
    case RequestType::Inactive:
      SetText(labelName, "Trade");
      // The number is fixed into the text when the dialog is set up and does not follow later
      // roster changes.
      SetText(labelInfo, "Would you like to trade all " + std::to_string(InactiveCount()) +
                             " of your inactives for pick?");
      break;
    case RequestType::ResetSeason:
      SetText(labelName, "Reset Season?");
      SetText(labelInfo,
              "Are you sure to reset the current season? If do that, you will lose the progress "
              "of the season.");
      break;
  }
}

void DialogRequest::YesAction() {
  // The callback runs while the dialog is still open and, for Skip, before the feature view
  // returns. NoAction restores the view first, so the two callbacks see it in different states.
  if (_YesAction) _YesAction();
  ShellServices::PlaySound(SoundIds::ButtonClick);
  if (type == RequestType::Skip) Platform::ShowFeatureView();
  Close();
}

void DialogRequest::NoAction() {
  if (type == RequestType::Skip) Platform::ShowFeatureView();
  if (_NoAction) _NoAction();
  ShellServices::PlaySound(SoundIds::ButtonClick);
  Close();
}

const sv::MethodTable& DialogRequest::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogRequest>()
                                           .Add("YesAction", &DialogRequest::YesAction)
                                           .Add("NoAction", &DialogRequest::NoAction)
                                           .Add("Close", &DialogRequest::Close);
  return table;
}

}  // namespace baseball
