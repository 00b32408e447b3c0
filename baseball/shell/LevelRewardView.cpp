/*
 * Switches one set of widgets between a text with its picture, a bat and an icon with a count,
 * skipping widgets that are unset.
 */
#include "baseball/shell/LevelRewardView.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

void Show(const sv::Ref<sv::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

template <class W>
void ShowWidget(const sv::Ref<W>& widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

void LevelRewardView::SetRewardFalse() const {
  if (!reward) return;
  ShowWidget(reward->labelNum, false);
  ShowWidget(bat, false);
  reward->SetFalse();
}

void LevelRewardView::Show(const LevelReward& shown) const {
  const RewardData& data = shown.data;
  const bool text = data.type == LevelReward::kText;
  for (int i = 0; i < static_cast<int>(newReward.size()); ++i) {
    // An empty reward also has type kText and id 0, so without the last test it would show picture
    // 0. The qualifier is needed because the member Show hides the free function.
    baseball::Show(newReward[i], text && i == data.id && !shown.empty());
  }
  ShowWidget(labelReward, text);
  if (labelReward) labelReward->SetText(shown.text);
  if (text) {
    // Clears the slot so that nothing of an earlier reward stays beside the text.
    SetRewardFalse();
    return;
  }
  if (!reward) return;
  ShowWidget(reward->labelNum, true);
  if (reward->labelNum) reward->labelNum->SetText("X" + std::to_string(data.num));
  const bool isBat = data.type == LevelReward::kBat;
  ShowWidget(bat, isBat);
  if (!isBat) {
    reward->Show(data);
    return;
  }
  // The bat picture takes the place of the icons; its file number is looked up from the bat
  // number.
  reward->SetFalse();
  const StorageManager* tables = StorageManager::Current();
  if (bat && tables) bat->SetTexturePath("Bat/bat" + std::to_string(tables->BatDataList.GetArtId(data.id)));
}

}  // namespace baseball
