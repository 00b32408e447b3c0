/*
 * Builds the widget trees of two cards, the stage result and the rewards, under a given parent,
 * and returns the menu component of each. Both start from the same card and backdrop, then store
 * every label and object that changes later in the menu's fields, so the menus never search for
 * widgets by name. What depends on the outcome starts hidden or with empty text. Buttons are tied
 * to the menu by method name, so a renamed method has to be renamed here too.
 */
#include "baseball/shell/ResultMenusLayout.h"

#include "baseball/shell/ResultMenu.h"
#include "baseball/shell/RewardIcons.h"
#include "baseball/shell/RewardMenu.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);

// The card both screens stand on, and the dim backdrop behind it.
sv::Transform* Card(sv::GameObject& root, sv::Ref<sv::GameObject>& bg) {
  // The backdrop reference is written straight into the caller's menu, which is why both builders
  // add their menu component before they call this.
  sv::Transform* t = root.transform();
  bg = W::Box("bg", t, {0, 0}, {3000, 3000}, sv::Color(0, 0, 0, 0.35f), 0, "white")->gameObject();
  // The gold box is 8 units larger than the panel each way (588 against 580, 348 against 340) and
  // one depth lower, which leaves a 4-unit rim on every side.
  W::Box("Border", t, {0, -10}, {588, 348}, W::kGold, 1);
  W::Box("Frame", t, {0, -10}, {580, 340}, W::kPanel, 2);
  return t;
}

sv::GameObject* Panel(const std::string& name, sv::Transform* t) {
  sv::GameObject* panel = W::Node(name, t, {0, 40});
  // The three result panels share one spot on the card, so each starts hidden.
  panel->SetActive(false);
  return panel;
}

}  // namespace

ResultMenu* ResultMenusLayout::BuildResult(sv::Transform* parent) {
  sv::GameObject* root = W::Node("ResultMenu", parent);
  auto* menu = root->AddComponent<ResultMenu>();
  sv::Transform* t = Card(*root, menu->bg);
  menu->labelTitle = W::Text("labelTitle", t, {0, 125}, 28, 540, W::kGold, 4, "");
  sv::GameObject* champion = Panel("champion", t);
  menu->chaType = W::Text("chaType", champion->transform(), {0, 30}, 20, 400, kSoft, 4, "Playoffs");
  menu->chaResult = W::Text("chaResult", champion->transform(), {0, -10}, 40, 500, W::kOrange, 4, "");
  menu->champion = champion;
  sv::GameObject* result = Panel("result", t);
  menu->resType = W::Text("resType", result->transform(), {0, 30}, 20, 400, kSoft, 4, "");
  menu->resResult = W::Text("resResult", result->transform(), {0, -10}, 36, 500, sv::Color::white(), 4, "");
  menu->result = result;
  sv::GameObject* regular = Panel("regular", t);
  W::Text("RankCaption", regular->transform(), {-110, 30}, 18, 200, kSoft, 4, "DISTRICT PLACE");
  W::Text("RecordCaption", regular->transform(), {110, 30}, 18, 200, kSoft, 4, "RECORD");
  menu->regRank = W::Text("regRank", regular->transform(), {-110, -12}, 40, 200, sv::Color::white(), 4, "");
  menu->regRecord = W::Text("regRecord", regular->transform(), {110, -12}, 40, 200, sv::Color::white(), 4, "");
  menu->regular = regular;
  menu->labelInfo = W::Text("labelInfo", t, {0, -40}, 20, 520, sv::Color::white(), 4, "", 2);
  sv::GameObject* retry = W::Button("button", t, {-130, -130}, {220, 56}, W::kBlue, "", 4, menu, "RetryAction");
  W::Text("Caption", retry->transform(), {-30, 0}, 22, 120, sv::Color::white(), 6, "RETRY");
  W::Box("Gem", retry->transform(), {50, 0}, {22, 22}, sv::Color(0.5f, 0.9f, 1.0f), 6, "pill");
  menu->butNum = W::Text("butNum", retry->transform(), {80, 0}, 22, 36, sv::Color::white(), 6, "");
  // The retry button stays hidden, and its price blank, until the menu has a retry to offer.
  retry->SetActive(false);
  menu->button = retry;
  W::Button("Continue", t, {130, -130}, {220, 56}, W::kOrange, "CONTINUE", 4, menu, "ContinueAction");
  menu->bg->SetActive(false);
  return menu;
}

RewardMenu* ResultMenusLayout::BuildReward(sv::Transform* parent) {
  sv::GameObject* root = W::Node("RewardMenu", parent);
  auto* menu = root->AddComponent<RewardMenu>();
  sv::Transform* t = Card(*root, menu->bg);
  menu->labelName = W::Text("labelName", t, {0, 125}, 30, 540, W::kGold, 4, "");
  for (int slot = 0; slot < 3; ++slot) {
    // Slots 0, 1 and 2 land at x -180, 0 and 180, so slot 1 is the centre one that a lone reward
    // uses.
    menu->rewardArry[static_cast<size_t>(slot)] =
        RewardIcons::Build(t, -180.0f + 180.0f * static_cast<float>(slot), 30, 5);
  }
  // This text lies over the middle slot, so RewardMenu shows either the one or the other.
  menu->labelReward = W::Text("labelReward", t, {0, 30}, 32, 520, sv::Color::white(), 4, "");
  // The offset of -28 is the one RewardIcons gives its icons: the bat takes the place of the
  // middle slot's icon and leaves that slot's amount label readable beside it.
  auto* bat = W::Node("bat", t, {-28, 30})->AddComponent<sv::UITexture>();
  bat->SetDimensions(72, 72);
  bat->SetDepth(6);
  menu->bat = bat;
  W::Button("Continue", t, {0, -130}, {240, 58}, W::kOrange, "CONTINUE", 4, menu, "ContinueAction");
  menu->bg->SetActive(false);
  return menu;
}

}  // namespace baseball
