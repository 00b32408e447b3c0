/*
 * Builds the season's two dialogs, the tabbed rules and rewards and the new-season welcome, and
 * registers each builder under a template name. Assign then puts the same names into the shell
 * manager's fields, which is how the manager refers to the dialogs. Each builder starts from the
 * shared dialog frame, adds the dialog's component and fills its fields with the widgets. The
 * texts are fixed strings, so the numbers in them don't follow the game's tables.
 */
#include "baseball/shell/SeasonDialogTemplates.h"

#include <array>
#include <string>

#include "baseball/shell/DialogNewSeason.h"
#include "baseball/shell/DialogRules.h"
#include "baseball/shell/ShellDialogTemplates.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.82f, 0.88f, 1.0f);

// The name becomes the text widget's name, and with "Heading" added, the heading's; names
// therefore have to differ within a panel.
struct Paragraph {
  const char* name;
  const char* heading;
  const char* text;
};

// A panel of three paragraphs, each a gold heading over its text.
sv::GameObject* Panel(sv::Transform* f, const std::string& name,
                      const std::array<Paragraph, 3>& paragraphs) {
  sv::GameObject* panel = W::Node(name, f);
  // Headings fall at y 84, -4 and -92, each with its text 38 lower, at 46, -42 and -130. A fourth
  // paragraph would start at -180 and run into the close button at -190.
  float y = 84;
  for (const Paragraph& p : paragraphs) {
    W::Text(std::string(p.name) + "Heading", panel->transform(), {0, y}, 20, 560, W::kGold, 4,
            p.heading);
    W::Text(p.name, panel->transform(), {0, y - 38}, 17, 560, kSoft, 4, p.text, 3);
    y -= 88;
  }
  return panel;
}

// These figures repeat rules kept in code: SeasonMenu's season lengths of 8 and 30, and
// ResultMenu's retry prices of 2, 5 and 10. A change there has to be copied here by hand.
constexpr std::array<Paragraph, 3> kRules = {{
    {"Season", "THE REGULAR SEASON",
     "Choose a short season of 8 games or a long one of 30. Your team and 17 rivals play in six "
     "districts of three teams; the standings rank each district by wins."},
    {"Playoffs", "THE PLAYOFFS",
     "The eight best teams go on: three rounds, each one game in a short season and best of "
     "three in a long one. Win the third round to be World Champion."},
    {"Retry", "ONE MORE CHANCE",
     "A lost playoff game can be played again for gems: 2, then 5, then 10."},
}};

// The amounts are typed in, while RewardMenu asks AppManager for the real ones, so the two must be
// kept in step.
constexpr std::array<Paragraph, 3> kRewards = {{
    {"Money", "REGULAR SEASON",
     "Every win pays money at the season's end, more for a strong record, and brings auto-play "
     "tickets."},
    {"Gems", "PLAYOFFS",
     "Gems by how far you go: short season 10, 15, 20, champion 40; long season 50, 75, 100, "
     "champion 200. Each playoff also gives a draft pick or an item."},
    {"Harder", "HARDER SEASONS",
     "Reaching the playoffs makes the next season harder, and harder seasons pay more."},
}};

// A tab in its highlighted and its plain look, both calling `method`.
void Tab(sv::Transform* f, const std::string& name, const std::string& caption, float x,
         DialogRules& d, const char* method, sv::Ref<sv::GameObject>& yellow,
         sv::Ref<sv::GameObject>& black) {
  // Both looks sit at the same place and size; the dialog swaps them through the two references to
  // mark the open tab.
  yellow = W::Button(name + "Yellow", f, {x, 134}, {180, 40}, W::kOrange, caption, 4, &d, method);
  black = W::Button(name + "Black", f, {x, 134}, {180, 40}, W::kPanelDark, caption, 4, &d, method);
}

void Rules(sv::GameObject& root) {
  sv::Transform* f = ShellDialogTemplates::Frame(root, {640, 440}, "SEASON");
  auto* d = root.AddComponent<DialogRules>();
  Tab(f, "buttonRules", "RULES", -100, *d, "RulesAction", d->buttonRulesYellow, d->buttonRulesBlack);
  Tab(f, "buttonRewards", "REWARDS", 100, *d, "RewardsAction", d->buttonRewardsYellow,
      d->buttonRewardsBlack);
  // The two panels also overlap, one for each tab. In this function kRules is the paragraph array
  // above, not the template name.
  d->rules = Panel(f, "rules", kRules);
  d->rewards = Panel(f, "rewards", kRewards);
  W::Button("Close", f, {0, -190}, {180, 44}, W::kOrange, "CLOSE", 4, d, "CloseAction");
}

void NewSeason(sv::GameObject& root) {
  sv::Transform* f = ShellDialogTemplates::Frame(root, {560, 320}, "NEW SEASON");
  auto* d = root.AddComponent<DialogNewSeason>();
  // The name and the welcome get no text here, unlike the info line, whose wording is fixed.
  d->labelName = W::Text("labelName", f, {0, 76}, 22, 500, W::kGold, 4);
  d->labelWelcome = W::Text("labelWelcome", f, {0, 36}, 30, 520, sv::Color::white(), 4);
  d->labelInfo = W::Text("labelInfo", f, {0, -30}, 18, 500, kSoft, 4,
                         "A new season, a new chance: win your district and go all the way "
                         "in the playoffs!", 2);
  W::Button("Close", f, {0, -110}, {180, 52}, W::kGreen, "LET'S GO", 4, d, "CloseAction");
}

}  // namespace

void SeasonDialogTemplates::Register() {
  // Inside this class kRules means the member, the template's name, which hides the paragraph
  // array of the same name. Rules and NewSeason are the builder functions.
  sv::Templates::Register(kRules, Rules);
  sv::Templates::Register(kNewSeason, NewSeason);
}

void SeasonDialogTemplates::Assign(ShellManager& shell) {
  // The fields must carry the names used in Register, or the manager would ask for a template that
  // was never registered.
  shell.dialogRules = {kRules};
  shell.dialogNewSeason = {kNewSeason};
}

}  // namespace baseball
