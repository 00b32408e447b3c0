/*
 * Builds the widgets of the cup bracket in code and stores them in the CupMenu component that will
 * drive them. Build makes the root and the title, lets Round fill one box per round, then adds the
 * footer with difficulty and prize, and the play button. Names and difficulty start empty, because
 * CupMenu writes them when it updates; the layout decides positions, sizes and drawing depths.
 */
#include "baseball/shell/CupMenuLayout.h"

#include <string>

#include "baseball/shell/CupMenu.h"
#include "baseball/shell/RewardIcons.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);
const sv::Color kYellow(0.55f, 0.42f, 0.12f);
constexpr const char* kRoundTitles[CupMenu::kRounds] = {"ROUND 1", "ROUND 2", "SEMI-FINAL", "FINAL"};
// Distance between the centres of neighbouring boxes; with boxes 168 wide it leaves a gap of 28,
// which line4 fills exactly, so the step, the box width and that line have to change together.
constexpr float kStep = 196;
constexpr sv::Vector2 kBox{168, 176};

void Round(CupMenu& menu, sv::Transform* parent, int r) {
  const size_t k = static_cast<size_t>(r);
  // Centres the row on the parent: rounds 0 to 3 stand at -294, -98, 98 and 294.
  const float x = -kStep * 1.5f + kStep * static_cast<float>(r);
  sv::GameObject* round = W::Node(kRoundTitles[r], parent, {x, 40});
  sv::Transform* t = round->transform();
  // Both backgrounds cover the same area at the same depth; CupMenu shows one of them at a time.
  menu.bgGray[k] = W::Box("bgGray", t, {0, 0}, kBox, W::kPanelDark, 2)->gameObject();
  menu.bgYellow[k] = W::Box("bgYellow", t, {0, 0}, kBox, kYellow, 2)->gameObject();
  menu.spriteArrow[k] = W::Box("spriteArrow", t, {-62, 68}, {14, 14}, sv::Color::white(), 4, "pill");
  menu.labelRound[k] = W::Text("labelRound", t, {8, 68}, 18, 120, sv::Color::white(), 4, kRoundTitles[r]);
  menu.labelWin[k] = W::Text("labelWin", t, {0, -104}, 18, 100, W::kGreen, 4, "WIN")->gameObject();
  // Lines: 0 under the user's name, 1 under the opponent's, 2 and 3 the bracket's side, 4 the
  // way on to the next round.
  menu.line[k][0] = W::Box("line0", t, {0, 16}, {140, 3}, sv::Color::white(), 3, "white");
  menu.line[k][1] = W::Box("line1", t, {0, -34}, {140, 3}, sv::Color::white(), 3, "white");
  menu.line[k][2] = W::Box("line2", t, {70, -9}, {3, 50}, sv::Color(1, 1, 1, 0.4f), 3, "white");
  menu.line[k][3] = W::Box("line3", t, {-70, -9}, {3, 50}, sv::Color(1, 1, 1, 0.4f), 3, "white");
  // The final leads nowhere, so its element 4 stays null and users of the array must check for
  // that.
  if (r < CupMenu::kRounds - 1) {
    menu.line[k][4] = W::Box("line4", t, {kBox.x / 2 + 14, -3}, {28, 3}, sv::Color::white(), 3, "white");
  }
  menu.name[k][0] = W::Text("name0", t, {0, 38}, 16, 150, sv::Color::white(), 4, "");
  W::Text("Vs", t, {0, -3}, 14, 40, kSoft, 4, "vs");
  menu.name[k][1] = W::Text("name1", t, {0, -44}, 16, 150, sv::Color::white(), 4, "");
  menu.name[k][2] = W::Text("name2", t, {0, -70}, 14, 160, sv::Color::white(), 4, "");
}

}  // namespace

CupMenu* CupMenuLayout::Build(sv::Transform* parent, ShellManager& shell) {
  sv::GameObject* root = W::Node("CupMenu", parent);
  auto* menu = root->AddComponent<CupMenu>();
  sv::Transform* t = root->transform();
  W::Text("Title", t, {0, 160}, 26, 300, W::kGold, 4, "CUP");
  for (int r = 0; r < CupMenu::kRounds; ++r) Round(*menu, t, r);
  sv::GameObject* footer = W::Node("Footer", t, {0, -120});
  W::Box("Frame", footer->transform(), {0, 0}, {780, 60}, W::kPanel, 2);
  menu->difficultNum = W::Text("difficultNum", footer->transform(), {-290, 0}, 18, 180, sv::Color::white(), 4, "");
  for (size_t i = 0; i < menu->difficultY.size(); ++i) {
    // Star centres run from -170 to 12 in steps of 26, which leaves 6 between stars 20 wide.
    menu->difficultY[i] = W::Box("star" + std::to_string(i), footer->transform(),
                                 {-170.0f + 26.0f * static_cast<float>(i), 0}, {20, 20}, W::kGold, 4, "pill")
                              ->gameObject();
  }
  W::Text("Prize", footer->transform(), {100, 0}, 18, 80, kSoft, 4, "PRIZE");
  menu->reward = RewardIcons::Build(footer->transform(), 200, 0, 4);
  menu->reward->transform()->SetLocalScale({0.8f, 0.8f, 1});
  // The handler is given by its name as text, so renaming it in the shell manager means changing
  // this string too.
  W::Button("Play", t, {250, -196}, {220, 58}, W::kOrange, "PLAY ROUND", 4, &shell, "CupGameReadyPressed");
  return menu;
}

}  // namespace baseball
