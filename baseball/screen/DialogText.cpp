/*
 * Fills the match's two short-lived captions. Each Setup sets what is shown and passes the
 * opener's dismiss to DismissOnArrival, which ties it to the end of the bring-in animation.
 */
#include "baseball/screen/DialogText.h"

#include <sstream>

#include "baseball/foundation/root/QualityManager.h"

namespace baseball {
namespace {

// An empty string still gives one empty line, so the caller can read parts[0] without a test.
std::vector<std::string> Lines(const std::string& str) {
  std::vector<std::string> parts;
  std::stringstream in(str);
  std::string line;
  while (std::getline(in, line)) parts.push_back(line);
  if (parts.empty()) parts.emplace_back();
  return parts;
}

}  // namespace

void DismissOnArrival(UIDialog& dialog, std::function<void(ControlStateController&)> dismiss) {
  // Without a controller, or with an empty dismiss, nothing is subscribed.
  ControlStateController* states =
      dialog.controller ? dialog.controller.get() : dialog.GetComponent<ControlStateController>();
  if (states && dismiss) states->OnBringInComplete.Subscribe(&dialog, std::move(dismiss));
}

void DialogText::Setup(const std::string& str, int particleIndex,
                       std::function<void(ControlStateController&)> dismiss) {
  const std::vector<std::string> parts = Lines(str);
  SetLabel(label, parts[0]);
  // The lines below the first and the heights of their label and background.
  static constexpr int kHeights[4][2] = {{0, 0}, {30, 30}, {60, 50}, {90, 75}};
  // For "A\nB\nC" this is 2: the lower label gets "B\nC" at height 60 and its background height
  // 50.
  const size_t below = parts.size() - 1;
  if (below == 0 && labelSp) {
    labelSp->gameObject()->SetActive(false);
  } else if (below <= 3) {
    std::string text;
    for (size_t k = 1; k < parts.size(); ++k) text += (k > 1 ? "\n" : "") + parts[k];
    SetLabel(labelSp, text);
    if (labelSp) labelSp->SetHeight(kHeights[below][0]);
    if (sprite) sprite->SetHeight(kHeights[below][1]);
  }
  DismissOnArrival(*this, std::move(dismiss));
  // The lowest quality shows no effect, whatever the index.
  const bool effects = static_cast<int>(QualityManager::CurrentQuality()) > static_cast<int>(Quality::Low);
  for (size_t k = 0; k < particle.size(); ++k) {
    SetShown(particle[k], effects && static_cast<int>(k) == particleIndex);
  }
}

void DialogMidText::Setup(const std::string& str,
                          std::function<void(ControlStateController&)> dismiss) {
  DismissOnArrival(*this, std::move(dismiss));
  SetShown(great, str == "Great!");
  SetShown(early, str == "Too Early!");
  // Catches any other word, so an unexpected string shows as late.
  SetShown(late, str != "Great!" && str != "Too Early!");
}

}  // namespace baseball
