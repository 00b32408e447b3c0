/*
 * Builds the pop-up for a fair hit and fills in its text. Make lays out the panel with its three
 * rows and leaves the values empty; Setup then writes one hit's figures into them. The rows close
 * up: the streak takes the second row when there is one and pushes the home-run bonus to the
 * third, and a row with nothing to say is hidden.
 */
#include "baseball/play/DialogChallengeText.h"

#include <algorithm>
#include <string>

#include "baseball/screen/DialogParts.h"
#include "baseball/screen/DialogText.h"
#include "baseball/screen/ScreenParts.h"
#include "platform/core/Transform.h"

namespace baseball {
namespace {

const sv::Color kGold(0.98f, 0.78f, 0.25f);

void Hide(const sv::Ref<sv::UILabel>& label) {
  if (label) label->gameObject()->SetActive(false);
}

void Row(const sv::Ref<sv::UILabel>& name, const sv::Ref<sv::UILabel>& value, const char* caption,
         const std::string& text) {
  SetLabel(name, caption);
  SetLabel(value, text);
}

// The streak's multiplier as the pop-up writes it: "(X1.1)" for two hits up to "(X1.5)" for six.
std::string StreakBonus(int hitStreakNum) {
  static const char* kBonus[] = {"(X1.1)", "(X1.2)", "(X1.3)", "(X1.4)", "(X1.5)"};
  // The streak is held to 2 through 6 before it becomes an index: 2 picks entry 0, and 8 is
  // treated as 6 and picks entry 4, so the row reads "8(X1.5)".
  return kBonus[std::clamp(hitStreakNum, 2, 6) - 2];
}

}  // namespace

void DialogChallengeText::Setup(int ft, int addScore, int hitStreakNum, bool isHomeRun,
                                std::function<void(ControlStateController&)> dismiss) {
  DismissOnArrival(*this, std::move(dismiss));
  SetLabel(labelInfo, isHomeRun ? "HOME RUN" : "HIT");
  SetLabel(label1, std::to_string(ft) + "FT");
  // A single hit is no streak, so the home-run bonus moves up to the second row and the third
  // stays empty.
  if (hitStreakNum < 2) {
    if (isHomeRun) {
      Row(labelName2, label2, "HomeRun:", "X1.5");
    } else {
      Hide(labelName2);
      Hide(label2);
    }
    Hide(labelName3);
    Hide(label3);
  } else {
    Row(labelName2, label2, "Streak:", std::to_string(hitStreakNum) + StreakBonus(hitStreakNum));
    if (isHomeRun) {
      Row(labelName3, label3, "HomeRun:", "X1.5");
    } else {
      Hide(labelName3);
      Hide(label3);
    }
  }
  // The points are shown as passed in. The multipliers above are only text, so a change to the
  // scoring has to be made here as well.
  SetLabel(labelScore, std::to_string(addScore) + "PTS");
}

sv::GameObject* DialogChallengeText::Make(sv::Transform* parent) {
  sv::GameObject* go = parts::FadingPanel("DialogChallengeText", parent, 40, 1.4f);
  auto* d = go->AddComponent<DialogChallengeText>();
  sv::Transform* at = go->transform();
  parts::Box("Background", at, {0, -60}, 300, 190, sv::Color(0.06f, 0.13f, 0.28f, 0.85f), 0);
  d->labelInfo = parts::Text("labelInfo", at, {0, 10}, 280, 36, "", 3, kGold);
  d->labelName1 = parts::Text("labelName1", at, {-70, -30}, 120, 20, "Distance:", 3);
  d->label1 = parts::Text("label1", at, {60, -30}, 140, 22, "", 3);
  d->labelName2 = parts::Text("labelName2", at, {-70, -60}, 120, 20, "", 3);
  d->label2 = parts::Text("label2", at, {60, -60}, 140, 22, "", 3);
  d->labelName3 = parts::Text("labelName3", at, {-70, -90}, 120, 20, "", 3);
  d->label3 = parts::Text("label3", at, {60, -90}, 140, 22, "", 3);
  d->labelScore = parts::Text("labelScore", at, {0, -130}, 260, 34, "", 3, kGold);
  return go;
}

}  // namespace baseball
