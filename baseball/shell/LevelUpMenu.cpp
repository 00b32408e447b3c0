/*
 * Plays the level-up reveal and, when the player continues, grants the reward and raises the
 * level. OnEnter writes the texts and works out the reward, then startTweens begins the chain
 * StartOfLevel, LineShow, CompeteShow, RewardShow, whose links are the finish handlers set in
 * LevelUpLayout. RewardShow starts timeOver, which sets isOver, and until then ContinueAction does
 * nothing. The career keeps the old level during the whole reveal.
 */
#include "baseball/shell/LevelUpMenu.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/ui2d/UITweener.h"

namespace baseball {
namespace {

using S = ShellServices;

// Shows the object and plays its tweens again from their beginning.
void Replay(const sv::Ref<sv::GameObject>& obj) {
  if (!obj) return;
  obj->SetActive(true);
  for (sv::UITweener* tween : sv::UITweener::Collect(*obj, false)) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace

void LevelUpMenu::OnEnter() {
  S::PlaySound(SoundIds::Ui_LevelUp);
  ShellMenu::OnEnter();
  isOver = false;
  // The reveal first waits half a second, so the texts set below are in place before anything
  // appears.
  StartCoroutine(startTweens());
  S::Show(bg, true);
  const MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables) return;
  const MyLevelDataAndDailyTask& lv = career->levelDataAndDailyTask;
  // This is still the level being left. With level 4 and the first flag set, the text reads "LV.4
  // -> LV.5".
  const int n = lv.levelNum;
  std::string text = "LV." + std::to_string(n);
  if (lv.flagLevelTask[0]) text += " -> LV." + std::to_string(n + 1);
  if (level) level->SetText(text);
  // The table is asked for tasks 1 to 3, while the labels are indexed from 0.
  for (int k = 1; k <= 3; ++k) {
    if (task[k - 1]) task[k - 1]->SetText(tables->LevelDataList.GetInfo(n, k));
  }
  UpdateItem();
}

// The reward is kept in data so that RewardShow can draw it later. Only the text is written now,
// and its label stays as it is until then.
void LevelUpMenu::UpdateItem() {
  const MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables) return;
  data = LevelReward::Of(tables->LevelDataList, career->levelDataAndDailyTask.levelNum);
  if (view.labelReward && data.data.type == LevelReward::kText) view.labelReward->SetText(data.text);
}

void LevelUpMenu::UpdateReward() { view.Show(data); }

void LevelUpMenu::SetRewardFalse() { view.SetRewardFalse(); }

sv::Routine LevelUpMenu::startTweens() {
  co_await sv::WaitForSeconds(0.5f);
  StartOfLevel();
}

// The glow's finish handler leads on to the lines, so leaving out its replay would stop the reveal
// here.
void LevelUpMenu::StartOfLevel() {
  Replay(yellowLight);
  S::Show(levelUpParticle, true);
  if (level) Replay(sv::Ref<sv::GameObject>(level->gameObject()));
}

void LevelUpMenu::LineShow() {
  for (const auto& line : lineObj) Replay(line);
}

void LevelUpMenu::CompeteShow() {
  for (const auto& mark : competeObj) Replay(mark);
}

// Replay makes the slot active first; UpdateReward then decides what is visible in it.
void LevelUpMenu::RewardShow() {
  if (view.reward) Replay(sv::Ref<sv::GameObject>(view.reward->gameObject()));
  UpdateReward();
  StartCoroutine(timeOver());
}

// Clicks on Continue count only from one second after the reward appears.
sv::Routine LevelUpMenu::timeOver() {
  co_await sv::WaitForSeconds(1.0f);
  isOver = true;
}

void LevelUpMenu::ContinueAction() {
  ShellManager* shell = ShellManager::instance.get();
  if (!isOver || !shell || !shell->ProposeClick(nullptr)) return;
  MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables) return;
  MyLevelDataAndDailyTask& lv = career->levelDataAndDailyTask;
  // The level stops at its highest; a due level-up there grants and raises nothing.
  if (lv.levelNum < GlobeData::MaxLevel) {
    // Uses the number of the level being left, so it must come before SetLevelUp.
    tables->GetLevelUpReward(lv.levelNum);
    // Tested before the level is raised, so the rating dialog is asked for when level 1 is left.
    // isRate then stays set until one of the two answers clears it.
    if (lv.levelNum == 1) {
      shell->isRate = true;
      sv::Ref<LevelUpMenu> self(this);
      shell->ShowDialogRate(RequestType::Rate, [self] { if (self) self->ShowRate(); },
                            [self] { if (self) self->RateNoAction(); });
    }
    lv.SetLevelUp();
  }
  // Saves the raised level before the menu is left.
  S::Save();
  shell->SetMain();
}

void LevelUpMenu::ShowRate() {
  if (ShellManager::instance) ShellManager::instance->isRate = false;
  Platform::Rating();
}

void LevelUpMenu::RateNoAction() {
  if (ShellManager::instance) ShellManager::instance->isRate = false;
  Platform::ShowFeatureView();
}

// Hides the animated pieces again, as LevelUpLayout built them, so the next visit does not start
// with the last one's end state on screen.
void LevelUpMenu::OnExit() {
  ShellMenu::OnExit();
  S::Show(bg, false);
  if (view.reward) view.reward->gameObject()->SetActive(false);
  S::Show(yellowLight, false);
  S::Show(levelUpParticle, false);
  if (level) level->gameObject()->SetActive(false);
  for (const auto& line : lineObj) S::Show(line, false);
  for (const auto& mark : competeObj) S::Show(mark, false);
}

// The Continue button finds its action by this name, while the reveal steps are also bound
// directly as tween handlers.
const sv::MethodTable& LevelUpMenu::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<LevelUpMenu>()
                                           .Add("ContinueAction", &LevelUpMenu::ContinueAction)
                                           .Add("LineShow", &LevelUpMenu::LineShow)
                                           .Add("CompeteShow", &LevelUpMenu::CompeteShow)
                                           .Add("RewardShow", &LevelUpMenu::RewardShow);
  return table;
}

}  // namespace baseball
