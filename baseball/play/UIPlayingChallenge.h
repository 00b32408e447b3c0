#pragma once
#include <functional>
#include <string_view>

#include "baseball/foundation/common/MonoInstance.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Transform;
class UILabel;
}  // namespace sv

namespace baseball {

class DialogChallenge;

// The in-match screen's batting-challenge part: the pitches left, the running score and the
// record on the challenge panel, each swing's result (a fair hit's pop-up ending in its points,
// or the foul overlay), the end panel's figures, and the swing button, which lets through at most
// one swing a second.
class UIPlayingChallenge : public MonoInstance<UIPlayingChallenge> {
 public:
  static constexpr std::string_view kClassName = "UIPlayingChallenge";
  using Template = std::function<sv::GameObject*(sv::Transform*)>;
  static constexpr float kOverlayShown = 1.5f;

  // Absent: the challenge operations do nothing.
  sv::Ref<DialogChallenge> dialogChallenge;
  sv::Ref<sv::Transform> textRoot;
  Template dialogChallengeText;
  // A foul's overlay; a fair hit's points are the last line of its pop-up.
  sv::Ref<sv::GameObject> FoulPanel;
  // The swing lock in seconds.
  float hitTime = -1;

  void Update() override;
  const sv::MethodTable& Methods() const override;

  void InitRecord(int score);
  void UpdateChallenge(float fTime);
  void UpdateScore(int score);
  void ShowResult(bool isFoul, float dis, int addScore, int hitStreakNum, bool isHomeRun);
  void ShowDialogChallengeText(int ft, int addScore, int hitStreakNum, bool isHomeRun);
  void ShowEndOfChallenge(int score, bool newRecord);
  void HideFoulPanel();
  void HitOnChallenge();
};

}  // namespace baseball
