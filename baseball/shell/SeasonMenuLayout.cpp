/*
 * Builds the two season screens as trees of nodes under the caller's parent and wires them to
 * their menu components. Each build function adds the menu component to the root first, because
 * the buttons bind to it and the helpers store the labels, textures and objects they create in its
 * fields. Captions that do not change are written here, while texts that depend on the season
 * start empty for the menu to fill. A child's position counts from its parent node, so moving a
 * card moves all it holds.
 */
#include "baseball/shell/SeasonMenuLayout.h"

#include <string>

#include "baseball/shell/SeasonMenu.h"
#include "baseball/shell/ShellManager.h"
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

// The texture gets no image here: the caller keeps the pointer so that the menu can set one. Depth
// 4 puts it above the card's frame (2) and stripe (3).
sv::UITexture* Logo(sv::Transform* t, sv::Vector2 at) {
  auto* logo = W::Node("logo", t, at)->AddComponent<sv::UITexture>();
  logo->SetDimensions(72, 72);
  logo->SetDepth(4);
  return logo;
}

// A team card: name, logo, place and record; returns its transform.
sv::Transform* TeamCard(sv::Transform* parent, const std::string& name, float x, const sv::Color& stripe,
                        const std::string& side, sv::Ref<sv::UILabel>& teamName,
                        sv::Ref<sv::UITexture>& logo, sv::Ref<sv::UILabel>& rank,
                        sv::Ref<sv::UILabel>& record) {
  // The four references are outputs that tie the new widgets to the menu's fields. The x given
  // here shifts the whole card: with a frame 260 wide, x = -260 covers -390 to -130 and x = 260
  // covers 130 to 390, which leaves the middle free for the next game.
  sv::Transform* t = W::Node(name, parent, {x, 0})->transform();
  W::Box("Frame", t, {0, 0}, {260, 280}, W::kPanel, 2);
  W::Box("Stripe", t, {0, 120}, {252, 32}, stripe, 3);
  W::Text("Side", t, {0, 120}, 18, 240, sv::Color::white(), 4, side);
  teamName = W::Text("name", t, {0, 84}, 22, 240, W::kGold, 4, "");
  logo = Logo(t, {0, 26});
  W::Text("PlaceCaption", t, {-60, -28}, 16, 110, kSoft, 4, "PLACE");
  W::Text("RecordCaption", t, {60, -28}, 16, 110, kSoft, 4, "RECORD");
  rank = W::Text("rank", t, {-60, -58}, 28, 110, sv::Color::white(), 4, "");
  record = W::Text("record", t, {60, -58}, 28, 110, sv::Color::white(), 4, "");
  return t;
}

void LevelBadge(SeasonMenu& menu, sv::Transform* card) {
  sv::Transform* t = W::Node("Level", card, {0, -108})->transform();
  // yellowObj0 and maxLevel have the same place, size and depth, so only one of them should be
  // active at a time. The label at depth 4 is drawn over either.
  menu.yellowObj0 = W::Box("yellowObj0", t, {-40, 0}, {70, 30}, W::kOrange, 3, "pill")->gameObject();
  menu.maxLevel = W::Box("maxLevel", t, {-40, 0}, {70, 30}, W::kGold, 3, "pill")->gameObject();
  menu.labelLevel = W::Text("labelLevel", t, {-40, 0}, 18, 64, sv::Color::white(), 4, "");
  menu.yellowObj1 = W::Box("yellowObj1", t, {40, 0}, {84, 24}, W::kNavy, 3, "pill")->gameObject();
  // The dots stand at x = 16, 40 and 64. Each grey slot stays in place, and the green levelTask
  // object covers it at depth 5 when active, so switching the green one off uncovers the grey.
  for (size_t i = 0; i < menu.levelTask.size(); ++i) {
    const sv::Vector2 at{16.0f + 24.0f * static_cast<float>(i), 0};
    W::Box("slot" + std::to_string(i), t, at, {16, 16}, W::kGrey, 4, "pill");
    menu.levelTask[i] = W::Box("levelTask" + std::to_string(i), t, at, {16, 16}, W::kGreen, 5, "pill")->gameObject();
  }
}

// The arrows and the play-off texts fill the same space below "VS", so each set hangs under its
// own node and the menu can switch a whole set at once.
void NextGame(SeasonMenu& menu, sv::Transform* parent) {
  sv::Transform* t = W::Node("NextGame", parent, {0, 0})->transform();
  W::Text("Next", t, {0, 110}, 16, 180, kSoft, 4, "NEXT GAME");
  menu.labelGameNum = W::Text("labelGameNum", t, {0, 78}, 26, 200, sv::Color::white(), 4, "");
  menu.labelDate = W::Text("labelDate", t, {0, 46}, 18, 180, kSoft, 4, "");
  W::Text("Vs", t, {0, 0}, 32, 80, W::kOrange, 4, "VS");
  sv::GameObject* regular = W::Node("regularObj", t);
  // The handler is given by name as a string, so the compiler does not notice if the menu's method
  // is renamed.
  W::Button("Left", regular->transform(), {-60, -60}, {60, 48}, W::kBlue, "\u25C0", 4, &menu, "OnLeftClick");
  W::Button("Right", regular->transform(), {60, -60}, {60, 48}, W::kBlue, "\u25B6", 4, &menu, "OnRightClick");
  menu.regularObj = regular;
  sv::GameObject* playoffs = W::Node("playoffsObj", t);
  menu.playoffsRound = W::Text("playoffsRound", playoffs->transform(), {0, -50}, 18, 200, W::kGold, 4, "");
  menu.playoffsRecord = W::Text("playoffsRecord", playoffs->transform(), {0, -84}, 28, 160, sv::Color::white(), 4, "");
  menu.playoffsObj = playoffs;
}

}  // namespace

SeasonMenu* SeasonMenuLayout::Build(sv::Transform* parent, ShellManager& shell) {
  sv::GameObject* root = W::Node("SeasonMenu", parent);
  auto* menu = root->AddComponent<SeasonMenu>();
  sv::Transform* t = root->transform();
  menu->labelType = W::Text("labelType", t, {0, 160}, 26, 400, W::kGold, 4, "");
  // The user card's transform is kept because the level badge hangs inside it. The opponent's card
  // has no badge, so its result is dropped.
  sv::Transform* user = TeamCard(t, "User", -260, W::kBlue, "YOUR TEAM", menu->labelTeamName,
                                 menu->myTexture, menu->userRank, menu->userRecord);
  LevelBadge(*menu, user);
  TeamCard(t, "Opponent", 260, W::kOrange, "OPPONENT", menu->opponentName, menu->aiTexture,
           menu->opponentRank, menu->opponentRecord);
  NextGame(*menu, t);
  menu->buttonRank = W::Button("buttonRank", t, {-260, -196}, {200, 54}, W::kBlue, "STANDINGS", 4,
                               menu, "OnRankClick");
  // Rules and Play call the shell manager instead of the menu, which is why this function needs
  // the shell and BuildNew does not.
  W::Button("Rules", t, {0, -196}, {160, 54}, W::kPanel, "RULES", 4, &shell, "ShowDialogRules");
  W::Button("Play", t, {260, -196}, {200, 58}, W::kOrange, "PLAY", 4, &shell, "SeasonGameReadyPressed");
  return menu;
}

NewSeasonMenu* SeasonMenuLayout::BuildNew(sv::Transform* parent) {
  sv::GameObject* root = W::Node("NewSeasonMenu", parent);
  auto* menu = root->AddComponent<NewSeasonMenu>();
  sv::Transform* t = root->transform();
  menu->bg = W::Box("bg", t, {0, 0}, {3000, 3000}, sv::Color(0, 0, 0, 0.35f), 0, "white")->gameObject();
  // The border is 8 units larger than the frame both ways and one depth lower, so a gold edge 4
  // units wide shows all round.
  W::Box("Border", t, {0, -10}, {588, 348}, W::kGold, 1);
  W::Box("Frame", t, {0, -10}, {580, 340}, W::kPanel, 2);
  menu->labelName = W::Text("labelName", t, {0, 120}, 22, 520, W::kGold, 4, "");
  menu->labelWelcome = W::Text("labelWelcome", t, {0, 80}, 30, 540, sv::Color::white(), 4, "");
  menu->labelInfo = W::Text("labelInfo", t, {0, 20}, 18, 520, kSoft, 4,
                            "Play the season against 17 teams in six districts. The best teams "
                            "go on to the play-offs.", 2);
  // The game counts are plain text here, so a change to the length of a season has to be repeated
  // in these two lines.
  W::Text("ShortInfo", t, {-140, -50}, 16, 220, kSoft, 4, "8 games, best-of-1 play-offs");
  W::Text("LongInfo", t, {140, -50}, 16, 220, kSoft, 4, "30 games, best-of-3 play-offs");
  W::Button("Short", t, {-140, -110}, {220, 58}, W::kBlue, "SHORT SEASON", 4, menu, "ShortSeason");
  W::Button("Long", t, {140, -110}, {220, 58}, W::kOrange, "LONG SEASON", 4, menu, "LongSeason");
  return menu;
}

}  // namespace baseball
