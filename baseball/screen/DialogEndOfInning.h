#pragma once
#include <functional>
#include <string>

#include "baseball/screen/DialogParts.h"

namespace baseball {

// Between half innings: the score, and a button to play on.
class DialogEndOfInning : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogEndOfInning";
  sv::Ref<sv::UILabel> inning, visitName, homeName, visitScore, homeScore;
  std::function<void()> AutoPlayaction, Playaction;

  // Asks for the feature view and, after a bottom half or more than a minute of play, a small
  // full-screen advert; the play clock starts again from 0.
  void Setup(const std::string& inningText, const std::string& visit, const std::string& home,
             const std::string& visitRuns, const std::string& homeRuns, bool bottomHalfEnded,
             float& gameTime, std::function<void()> autoAction, std::function<void()> playAction);
  void PlayAction();
  void AutoPlayAction() { Answer(AutoPlayaction, false); }

  const sv::MethodTable& Methods() const override;
};

// The pause dialog: home, resume, settings; the back key resumes.
class DialogPause : public ChoiceDialog {
 public:
  static constexpr std::string_view kClassName = "DialogPause";
  std::function<void()> settingAction, homeAction, resumeAction;

  void Setup(std::function<void()> setting, std::function<void()> home,
             std::function<void()> resume);
  void HomeAction() { Leave(homeAction); }
  void ResumeAction() { Leave(resumeAction); }
  // Runs the setting callback only; the dialog stays open.
  void SettingAction();

  const sv::MethodTable& Methods() const override;

 private:
  void Leave(const std::function<void()>& action);
};

}  // namespace baseball
