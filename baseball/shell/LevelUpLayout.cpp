/*
 * Builds the level-up screen and registers the template of the team-manager dialog; both use
 * RewardView for their reward widgets. The animated pieces of the screen start hidden with stopped
 * tweens, and the order of the reveal is wired here through their finish handlers: the glow's end
 * calls LineShow, the first line's end calls CompeteShow, and the last mark's end calls
 * RewardShow. LevelUpMenu::StartOfLevel sets the chain off by replaying the glow. Losing one of
 * these links stops every later step, including the one that lets the player continue.
 */
#include "baseball/shell/LevelUpLayout.h"

#include <array>
#include <string>

#include "baseball/shell/DialogTeamManager.h"
#include "baseball/shell/LevelUpMenu.h"
#include "baseball/shell/RewardIcons.h"
#include "baseball/shell/ShellDialogTemplates.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/TweenScale.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.82f, 0.88f, 1.0f);

// A reveal tween: stopped until the menu plays it; when it ends, `next` runs.
template <class T>
T* Reveal(sv::GameObject& obj, float duration, LevelUpMenu* menu, void (LevelUpMenu::*next)()) {
  auto* tween = obj.AddComponent<T>();
  tween->duration = duration;
  // Keeps the tween from running as soon as it is added; the menu's Replay starts it.
  tween->SetEnabled(false);
  if (next) {
    sv::Ref<LevelUpMenu> target(menu);
    // The tween ends some time after this setup, so the handler tests its Ref to the menu before
    // the call.
    tween->onFinished.Subscribe(menu, [target, next](sv::UITweener&) {
      if (target) (target.get()->*next)();
    });
  }
  obj.SetActive(false);
  return tween;
}

// The six pictures of the unlock and coach-level rewards, by id.
void UnlockPictures(LevelRewardView& view, sv::Transform* parent, sv::Vector2 at, int depth) {
  static const std::array<const char*, 6> names = {"SEASON", "DAILY\nTASKS", "CUP", "BATTING\nCHALLENGE",
                                                   "FIELD", "COACH"};
  // The order of the names must follow the ids set by LevelReward::Of, because
  // LevelRewardView::Show compares the index with data.id. The pictures share one place, as at
  // most one of them is shown.
  for (size_t i = 0; i < names.size(); ++i) {
    sv::GameObject* picture = W::Box("newReward" + std::to_string(i), parent, at, {96, 64}, W::kBlue, depth)
                                  ->gameObject();
    W::Text("Name", picture->transform(), {0, 0}, 16, 90, sv::Color::white(), depth + 1, names[i], 2);
    picture->SetActive(false);
    view.newReward[i] = picture;
  }
}

// The reward slot, the bat picture, the unlock text and pictures, around `at`.
void RewardView(LevelRewardView& view, sv::Transform* parent, sv::Vector2 at, int depth) {
  view.reward = RewardIcons::Build(parent, at.x, at.y, depth);
  // The bat's parent is the same as the slot's, not the slot itself, so a tween on the slot does
  // not move the bat.
  sv::GameObject* bat = W::Node("bat", parent, {at.x - 28, at.y});
  auto* picture = bat->AddComponent<sv::UITexture>();
  picture->SetDimensions(96, 40);
  picture->SetDepth(depth);
  bat->SetActive(false);
  view.bat = picture;
  UnlockPictures(view, parent, {at.x - 90, at.y}, depth);
  view.labelReward = W::Text("labelReward", parent, {at.x + 70, at.y}, 22, 200, W::kGold, depth);
  view.labelReward->gameObject()->SetActive(false);
}

void Tasks(LevelUpMenu& menu, sv::Transform* t) {
  for (int k = 0; k < 3; ++k) {
    // The rows lie at y 70, 18 and -34.
    const float y = 70.0f - 52.0f * k;
    sv::GameObject* line = W::Box("lineObj" + std::to_string(k), t, {-40, y}, {480, 44}, W::kPanel, 3)
                               ->gameObject();
    // The three lines slide at the same time for the same duration, so only the first carries the
    // next step; on all of them CompeteShow would run three times.
    auto* slide = Reveal<sv::TweenPosition>(*line, 0.35f, &menu, k == 0 ? &LevelUpMenu::CompeteShow : nullptr);
    slide->from = {-700, y, 0};
    // The end of the slide repeats the position the box was built at, so a change to one needs the
    // other.
    slide->to = {-40, y, 0};
    menu.task[k] = W::Text("task", line->transform(), {0, 0}, 20, 450, sv::Color::white(), 4);
    menu.lineObj[k] = line;
    sv::GameObject* mark = W::Box("competeObj" + std::to_string(k), t, {240, y}, {44, 44}, W::kGreen, 4, "pill")
                               ->gameObject();
    W::Text("Check", mark->transform(), {0, 0}, 26, 40, sv::Color::white(), 5, "\u2713");
    // The marks also play together, and here the last one carries the next step, so RewardShow
    // runs once.
    auto* pop = Reveal<sv::TweenScale>(*mark, 0.25f, &menu, k == 2 ? &LevelUpMenu::RewardShow : nullptr);
    pop->from = {0, 0, 1};
    menu.competeObj[k] = mark;
  }
}

void Screen(LevelUpMenu& menu, sv::Transform* t) {
  // Kept in menu.bg because the menu switches it on as soon as it is entered, before the
  // half-second wait for the animated pieces.
  sv::GameObject* bg = W::Box("bg", t, {0, 0}, {3000, 3000}, sv::Color(0.02f, 0.04f, 0.1f, 1.0f), 0, "white")
                           ->gameObject();
  W::Block(*bg, {3000, 3000});
  menu.bg = bg;
  W::Text("Title", t, {0, 200}, 28, 400, kSoft, 3, "COACH LEVEL UP!");
  sv::GameObject* glow = W::Box("yellowLight", t, {0, 140}, {360, 80}, sv::Color(1.0f, 0.8f, 0.2f), 1, "pill")
                             ->gameObject();
  // This fade leads to the task lines. The level text below fades for the same 0.4 seconds but has
  // no next step, so LineShow is called once.
  auto* fade = Reveal<sv::TweenAlpha>(*glow, 0.4f, &menu, &LevelUpMenu::LineShow);
  fade->from = 0;
  fade->to = 0.3f;
  menu.yellowLight = glow;
  sv::GameObject* particle = W::Node("levelUpParticle", t, {0, 140});
  for (int i = 0; i < 6; ++i) {
    // Six sparks run from x -170 to 170 in steps of 68, below the centre for even i and above it
    // for odd i.
    W::Box("Spark", particle->transform(), {-170.0f + 68.0f * i, (i % 2 ? 36.0f : -36.0f)}, {10, 10}, W::kGold, 2, "pill");
  }
  // The sparks have no tween; StartOfLevel simply switches them on.
  particle->SetActive(false);
  menu.levelUpParticle = particle;
  menu.level = W::Text("level", t, {0, 140}, 40, 340, W::kGold, 4, "LV.1");
  Reveal<sv::TweenAlpha>(*menu.level->gameObject(), 0.4f, &menu, nullptr)->from = 0;
  Tasks(menu, t);
  RewardView(menu.view, t, {20, -100}, 4);
  // RewardView must have run first, since it sets view.reward. The rise ends at {20, -100}, the
  // place passed to RewardView, so the two must be changed together.
  auto* rise = Reveal<sv::TweenPosition>(*menu.view.reward->gameObject(), 0.3f, &menu, nullptr);
  rise->from = {20, -160, 0};
  rise->to = {20, -100, 0};
  W::Button("Continue", t, {0, -185}, {200, 54}, W::kOrange, "CONTINUE", 5, &menu, "ContinueAction");
  W::Text("Caption", t, {-260, -100}, 20, 160, kSoft, 4, "REWARD");
}

void TeamManager(sv::GameObject& root) {
  sv::Transform* f = ShellDialogTemplates::Frame(root, {620, 440}, "TEAM MANAGER");
  // The dialog component is added before the rows because the skip and close buttons name it as
  // their target.
  auto* d = root.AddComponent<DialogTeamManager>();
  d->labelName = W::Text("labelName", f, {-150, 140}, 24, 260, sv::Color::white(), 4);
  d->labelLevel = W::Text("labelLevel", f, {170, 140}, 28, 160, W::kGold, 4);
  // Rows at y 80, 18 and -44, one for each task.
  for (int k = 0; k < 3; ++k) {
    const float y = 80.0f - 62.0f * k;
    W::Box("Row", f, {0, y}, {580, 54}, W::kPanelDark, 3);
    d->labelTask[k] = W::Text("labelTask", f, {-95, y}, 18, 360, sv::Color::white(), 4);
    d->labelTaskNum[k] = W::Text("labelTaskNum", f, {135, y}, 18, 80, kSoft, 4);
    // The DONE mark and the skip button lie on the same spot, so they are stored in separate
    // groups, comp and uncomp.
    sv::GameObject* done = W::Box("comp", f, {230, y}, {100, 40}, W::kGreen, 4)->gameObject();
    W::Text("Text", done->transform(), {0, 0}, 16, 90, sv::Color::white(), 5, "\u2713 DONE");
    d->comp[k] = {done};
    // Row k calls the action at index k, so the order here ties each button to its task.
    static const std::array<const char*, 3> skips = {"Skip1Action", "Skip2Action", "Skip3Action"};
    d->uncomp[k] = {W::Button("skip", f, {230, y}, {100, 40}, W::kBlue, "SKIP 5", 4, d, skips[k])};
  }
  W::Text("Caption", f, {-220, -110}, 20, 120, kSoft, 4, "REWARD");
  RewardView(d->view, f, {20, -110}, 4);
  W::Button("Close", f, {200, -175}, {150, 46}, W::kGreen, "DONE", 4, d, "Close");
}

}  // namespace

LevelUpMenu* LevelUpLayout::Build(sv::Transform* parent, ShellManager& shell) {
  // The template is registered under the same key that is given to the shell's dialogTeamManager;
  // if they differed, the key would not lead to this template.
  sv::Templates::Register(kTeamManager, TeamManager);
  shell.dialogTeamManager = {kTeamManager};
  sv::GameObject* root = W::Node("LevelUpMenu", parent);
  auto* menu = root->AddComponent<LevelUpMenu>();
  Screen(*menu, root->transform());
  return menu;
}

}  // namespace baseball
