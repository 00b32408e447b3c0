/*
 * Builds the whole career shell scene in code and wires it to one ShellManager. Register makes the
 * scene known by name, and Build creates the service objects, the dialog templates, the UI root
 * and the manager before the visible layers. Menus fills the manager's menu fields, each screen
 * getting a panel, fades and a controller, while the headers, the side menu and the top bar bind
 * their buttons to handlers by method name. The tutorial layer is made before the menus because
 * their builders and panels hang on it, and the top bar comes after them because it needs the main
 * menu.
 */
#include "baseball/shell/ShellSceneBuilder.h"

#include <string>
#include <vector>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/ui/UIRootFit.h"
#include "baseball/shell/AchievementsLayout.h"
#include "baseball/shell/CupMenu.h"
#include "baseball/shell/CupMenuLayout.h"
#include "baseball/shell/DailyDialogTemplates.h"
#include "baseball/shell/DraftRouletteLayout.h"
#include "baseball/shell/KickMenu.h"
#include "baseball/shell/KickMenuLayout.h"
#include "baseball/shell/LevelUpLayout.h"
#include "baseball/shell/LevelUpMenu.h"
#include "baseball/shell/MainMenu.h"
#include "baseball/shell/MainMenuLayout.h"
#include "baseball/shell/ReadyMenu.h"
#include "baseball/shell/ReadyMenuLayout.h"
#include "baseball/shell/ResultMenu.h"
#include "baseball/shell/ResultMenusLayout.h"
#include "baseball/shell/RewardMenu.h"
#include "baseball/shell/SeasonMenu.h"
#include "baseball/shell/SeasonMenuLayout.h"
#include "baseball/shell/SeasonDialogTemplates.h"
#include "baseball/shell/ShellDialogTemplates.h"
#include "baseball/shell/ShellHeader.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/StatsAchievementsMenu.h"
#include "baseball/shell/StatsMenusLayout.h"
#include "baseball/shell/TeamMenu.h"
#include "baseball/shell/TeamMenusLayout.h"
#include "baseball/shell/StoreMenusLayout.h"
#include "baseball/shell/TeamUniformMenu.h"
#include "baseball/shell/TeamUpgradesMenu.h"
#include "baseball/shell/TopMenu.h"
#include "baseball/shell/TutorialsManager.h"
#include "baseball/shell/UniformMenuLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);

// One button of a header or of the side menu. text serves as both node name and label, and method
// must be a key in ShellManager's method table.
struct Tab {
  const char* text;
  const char* method;
};

// Panel depths order the scene, a higher one drawing over a lower: background 0, menus 1, headers
// 4, top bar 5, side menu 6, level-up 7, tutorials 8. The depths passed to the boxes and texts
// inside a layer order them within its panel.
sv::GameObject* Layer(const std::string& name, sv::Transform* parent, int depth) {
  sv::GameObject* layer = W::Node(name, parent);
  layer->AddComponent<sv::UIPanel>()->SetDepth(depth);
  return layer;
}

// A screen the shell brings in and dismisses: its own panel, fades, and a controller that
// hides the whole screen while it is out.
ControlStateController* Screen(sv::GameObject& obj, int depth) {
  // The caller must keep the returned controller in the menu's or header's mainController, or in
  // the shell's slidingController, since the shell moves a screen through it.
  obj.AddComponent<sv::UIPanel>()->SetDepth(depth);
  W::AddFades(obj, 0.2f);
  auto* c = obj.AddComponent<ControlStateController>();
  c->modifyActiveStateOfTweeners = true;
  return c;
}

// The strips are 3000 wide against a design width of 800, so a wider display shows no bare edge.
// Field is 260 high around -300, which puts its upper edge at -170, where Line is drawn over it.
// Moving one means moving the other.
void Background(sv::Transform* root) {
  sv::Transform* t = Layer("Background", root, 0)->transform();
  W::Box("Sky", t, {0, 0}, {3000, 3000}, W::kNavy, 0, "white");
  W::Box("Field", t, {0, -300}, {3000, 260}, sv::Color(0.1f, 0.32f, 0.18f), 1, "white");
  W::Box("Line", t, {0, -170}, {3000, 6}, sv::Color(0.85f, 0.8f, 0.65f, 0.6f), 2, "white");
  W::Box("Diamond", t, {0, -245}, {120, 120}, sv::Color(0.55f, 0.38f, 0.22f, 0.6f), 2, "panel")
      ->transform()
      ->SetLocalEulerAngles({0, 0, 45});
}

// Takes the main menu because the BACK and SETTINGS buttons, though drawn on this bar, are fields
// of MainMenu. They share one place, so only one may show at a time. BACK calls TopMenu, while
// SETTINGS goes straight to the shell.
TopMenu* TopBar(sv::Transform* root, ShellManager& shell, MainMenu& main) {
  sv::GameObject* bar = Layer("TopBar", root, 5);
  auto* top = bar->AddComponent<TopMenu>();
  sv::Transform* t = bar->transform();
  // 56 high around 212, the bar reaches from 184 to 240; the gold edge sits on its lower side.
  W::Box("Bar", t, {0, 212}, {3000, 56}, W::kPanelDark, 0, "white");
  W::Box("Edge", t, {0, 184}, {3000, 3}, W::kGold, 1, "white");
  main.spriteBack = W::Button("spriteBack", t, {-330, 212}, {130, 42}, W::kPanel, "\u25C0 BACK", 2,
                              top, "BackAction");
  main.spriteSetting = W::Button("spriteSetting", t, {-330, 212}, {130, 42}, W::kPanel,
                                 "SETTINGS", 2, &shell, "ShowDialogSetting");
  // Back shows on every menu but the main one, whose entry swaps the two; the shell may start
  // on another menu (after a match, on the result), which never enters the main menu first.
  main.spriteSetting->SetActive(false);
  W::Text("Title", t, {-80, 212}, 24, 260, W::kGold, 2, "CAREER");
  W::Box("MoneyBack", t, {170, 212}, {150, 38}, W::kNavy, 2, "pill");
  W::Box("Coin", t, {110, 212}, {30, 30}, W::kGold, 3, "pill");
  top->money = W::Text("money", t, {180, 212}, 22, 100, sv::Color::white(), 3, "0");
  W::Box("GemBack", t, {330, 212}, {130, 38}, W::kNavy, 2, "pill");
  W::Box("Gem", t, {280, 212}, {28, 28}, sv::Color(0.5f, 0.9f, 1.0f), 3, "pill");
  top->gem = W::Text("gem", t, {340, 212}, 22, 80, sv::Color::white(), 3, "0");
  return top;
}

// Makes a row of tabs over the screens of one group. A tab's place in the list is the number its
// menu must carry as headerIndex, so reordering the list means renumbering the menus.
ShellHeader* Header(const std::string& name, sv::Transform* root, ShellManager& shell,
                    const std::vector<Tab>& tabs, bool team) {
  sv::GameObject* obj = W::Node(name, root);
  ShellHeader* header = team ? obj->AddComponent<TeamHeader>() : obj->AddComponent<ShellHeader>();
  header->mainController = Screen(*obj, 4);
  header->parent = &shell;
  // The tabs share 760 units. Four give a width of 190, centres at -285, -95, 95 and 285, and
  // boxes 182 wide; five give 152, centres from -304 to 304, and boxes 144 wide. The 8 units taken
  // off leave the gap between neighbours.
  const float width = 760.0f / static_cast<float>(tabs.size());
  for (size_t k = 0; k < tabs.size(); ++k) {
    const sv::Vector2 at{-380 + width * (static_cast<float>(k) + 0.5f), 150};
    sv::GameObject* tab = W::Node(tabs[k].text, obj->transform(), at);
    const sv::Vector2 size{width - 8, 40};
    // Both lists grow together, so one index finds the Off and On box of the same tab. The boxes
    // cover each other exactly at the same depth, so one of the two has to be hidden.
    header->TabInactiveStates.push_back(W::Box("Off", tab->transform(), {0, 0}, size, W::kPanelDark, 1)->gameObject());
    header->TabForegrounds.push_back(W::Box("On", tab->transform(), {0, 0}, size, W::kOrange, 1)->gameObject());
    W::Text("Label", tab->transform(), {0, 0}, 18, static_cast<int>(size.x - 10), sv::Color::white(), 2, tabs[k].text);
    W::Block(*tab, size);
    W::Bind(*tab, &shell, tabs[k].method);
  }
  return header;
}

ShellMenu* Pending(const std::string& title, sv::Transform* root, ShellHeader* header, int tab) {
  sv::GameObject* obj = W::Node(title, root);
  auto* menu = obj->AddComponent<ShellMenu>();
  menu->mainController = Screen(*obj, 1);
  menu->header = header;
  menu->headerIndex = tab;
  const float y = header ? 60 : 90;
  W::Box("Card", obj->transform(), {0, y - 50}, {520, 200}, W::kPanel, 1);
  W::Text("Title", obj->transform(), {0, y}, 36, 480, W::kGold, 2, title);
  W::Text("Soon", obj->transform(), {0, y - 70}, 22, 480, kSoft, 2, "Coming soon");
  return menu;
}

// Builds the panel that ToggledWhenIn and the other side modes move, and places the two tutorial
// hands that point at its buttons.
sv::GameObject* SideMenu(sv::Transform* root, ShellManager& shell, TutorialsManager& tutorials) {
  sv::GameObject* side = W::Node("SideMenu", root, {-300, -10});
  auto* c = Screen(*side, 6);
  // Two tweens in separate groups, so that each direction can be played alone: group 2 slides in
  // from -720 to -300, group 1 back out. At -720 the 200 wide frame spans -820 to -620, well
  // outside the 800 wide design, whose left edge is at -400. The 0.2 seconds match the fades added
  // by Screen.
  for (auto [group, from, to] : {std::tuple{2, -720.0f, -300.0f}, std::tuple{1, -300.0f, -720.0f}}) {
    auto* slide = side->AddComponent<sv::TweenPosition>();
    slide->tweenGroup = group;
    slide->from = {from, -10, 0};
    slide->to = {to, -10, 0};
    slide->duration = 0.2f;
  }
  sv::Transform* t = side->transform();
  W::Box("Frame", t, {0, 0}, {200, 300}, W::kPanelDark, 0);
  const std::vector<Tab> buttons = {
      {"TEAM", "TeamPressd"}, {"DRAFT", "DraftPressed"}, {"STORE", "StorePressed"}, {"STATS", "StatsPressed"}};
  // Buttons step down by 66 from 100, which gives 100, 34, -32 and -98 inside the panel.
  for (size_t k = 0; k < buttons.size(); ++k) {
    W::Button(buttons[k].text, t, {0, 100.0f - 66.0f * static_cast<float>(k)}, {170, 54}, W::kBlue,
              buttons[k].text, 1, &shell, buttons[k].method);
  }
  // The hands live on the tutorial layer, above the side menu, so their places are worked out by
  // hand. The panel sits at y -10, which puts DRAFT at -10 + 34 = 24 and STATS at -10 - 98 = -108.
  // The x of -190 lies just right of the buttons, which end at -300 + 85 = -215. Moving the panel
  // or reordering its buttons means moving these too.
  tutorials.handDraft = W::Hand("handDraft", tutorials.transform(), {-190, 24}, 8);
  tutorials.handStats = W::Hand("handStats", tutorials.transform(), {-190, -108}, 8);
  shell.slidingController = c;
  return side;
}

// One explanation card with one button. The border is 8 larger than the body both ways, leaving a
// gold rim of 4 on each side. The card is returned inactive, and whoever runs the tutorial turns
// it on.
sv::GameObject* TutorialPanel(const std::string& name, sv::Transform* t, sv::Vector2 at,
                              const std::string& title, const std::string& text,
                              const std::string& button, sv::Component* target,
                              const std::string& method) {
  sv::GameObject* panel = W::Node(name, t, at);
  W::Box("Border", panel->transform(), {0, 0}, {468, 198}, W::kGold, 2);
  W::Box("Body", panel->transform(), {0, 0}, {460, 190}, W::kPanel, 3);
  W::Text("Title", panel->transform(), {0, 62}, 28, 420, W::kGold, 4, title);
  W::Text("Text", panel->transform(), {0, 8}, 20, 420, sv::Color::white(), 4, text, 2);
  W::Button("Next", panel->transform(), {0, -60}, {170, 50}, W::kOrange, button, 4, target, method);
  panel->SetActive(false);
  return panel;
}

// The main tutorial's panels sit low, clear of the PLAY card and the level badge they explain.
constexpr sv::Vector2 kMainPanelAt{0, -122};

// The shade has depth 0 and the cards start at 2, so the cards stay bright while the menus behind
// are dimmed. It starts switched off, like the cards.
TutorialsManager* Tutorials(sv::Transform* root) {
  sv::GameObject* layer = Layer("Tutorials", root, 8);
  auto* tutorials = layer->AddComponent<TutorialsManager>();
  sv::Transform* t = layer->transform();
  sv::UISprite* bg = W::Box("bg", t, {0, 0}, {3000, 3000}, sv::Color(0, 0, 0, 0.6f), 0, "white");
  W::Block(*bg->gameObject(), {3000, 3000});
  bg->gameObject()->SetActive(false);
  tutorials->bg = bg->gameObject();
  // The slots hold the cards in reading order. The three buttons call the same method and pass
  // nothing that tells them apart, so the step has to be kept by TutorialsManager.
  tutorials->firstMain[0] = TutorialPanel(
      "firstMain0", t, kMainPanelAt, "WELCOME, COACH!",
      "You run the Dallas Giants now. Win games to earn coins and build your team.", "NEXT",
      tutorials, "NextMainPanel");
  tutorials->firstMain[1] = TutorialPanel(
      "firstMain1", t, kMainPanelAt, "PLAY",
      "Tap PLAY for a quick game, a season, a cup or the batting challenge.", "NEXT", tutorials,
      "NextMainPanel");
  tutorials->firstMain[2] = TutorialPanel(
      "firstMain2", t, kMainPanelAt, "COACH LEVEL",
      "Finish the three tasks of your level to level up and open new modes.", "LET'S GO",
      tutorials, "NextMainPanel");
  return tutorials;
}

// The first season's steps: the hub explained, a hand on its PLAY, the ready menu explained
// in two panels, then a hand on PLAY BALL!.
void SeasonTutorial(TutorialsManager& tutorials) {
  // Slots 0, 2 and 3 are cards whose buttons call SetSeason. Slots 1 and 4 are hands with no
  // method bound here, so those steps cannot be ended by a tap on the tutorial itself. The
  // positions are fixed numbers and must follow the buttons the hands point at.
  sv::Transform* t = tutorials.transform();
  tutorials.firstSeason[0] = TutorialPanel(
      "firstSeason0", t, {0, 20}, "YOUR FIRST SEASON",
      "Here is your next game, your place and record. Win your district to reach the play-offs!",
      "NEXT", &tutorials, "SetSeason");
  tutorials.firstSeason[1] = W::Hand("firstSeason1", t, {260, -140}, 14);
  tutorials.firstSeason[2] = TutorialPanel(
      "firstSeason2", t, {0, 84}, "GET READY",
      "Compare both teams and their starting pitchers, and choose how many innings to play.",
      "NEXT", &tutorials, "SetSeason");
  tutorials.firstSeason[3] = TutorialPanel(
      "firstSeason3", t, {0, 84}, "PLAY OR AUTO PLAY",
      "Play the game yourself, or let AUTO PLAY settle it at once with a ticket.", "GOT IT",
      &tutorials, "SetSeason");
  tutorials.firstSeason[4] = W::Hand("firstSeason4", t, {250, -140}, 14);
}

// Builds the menus one by one, gives them a controller and stores them in the shell. Headers are
// made before the menus that sit under them, and hang on the UI root rather than on the Menus
// layer. The list of all menus comes last, because it copies the fields as they are at that
// moment.
void Menus(ShellManager& shell, sv::Transform* root, TutorialsManager& tutorials) {
  sv::Transform* t = Layer("Menus", root, 1)->transform();
  shell.mainMenu = MainMenuLayout::Build(t, shell, tutorials);
  shell.mainMenu->mainController = Screen(*shell.mainMenu->gameObject(), 1);
  KickMenu* kick = KickMenuLayout::Build(t, shell, tutorials);
  kick->mainController = Screen(*kick->gameObject(), 1);
  shell.kickMenu = kick;
  // Made only after the kick menu, because its GO button calls that menu and not the tutorial.
  tutorials.seasonItem = TutorialPanel(
      "seasonItem", tutorials.transform(), {-100, 40}, "SEASON OPEN!",
      "Play a whole season against 17 teams and fight for the title.", "GO", kick,
      "SeasonAction");
  // The order sets the tab numbers used further down: upgrades are tab 2 and uniforms tab 3 here,
  // while in the store header uniforms are 3 and upgrades 4.
  ShellHeader* team = Header("TeamHeader", root, shell,
                             {{"BATTERS", "TeamBatterPressed"}, {"PITCHERS", "TeamPitcherPressed"},
                              {"UPGRADES", "TeamUpgradePressed"}, {"UNIFORMS", "TeamUniformPressed"}},
                             true);
  ShellHeader* store = Header("StoreHeader", root, shell,
                              {{"DRAFT", "StoreDraftPressed"}, {"BOOSTS", "StoreBoostsPressed"},
                               {"FREE AGENTS", "StoreFreeAgentsPressed"},
                               {"UNIFORMS", "StoreUniformPressed"}, {"UPGRADES", "StoreUpgradePressed"}},
                              false);
  ShellHeader* stats = Header("StatsHeader", root, shell,
                              {{"ACHIEVEMENTS", "StatsAchievementPressed"}, {"TEAMS", "StatsTeamsPressed"},
                               {"BATTERS", "StatsBattersPressed"}, {"PITCHERS", "StatsPitchersPressed"}},
                              false);
  ReadyMenu* ready = ReadyMenuLayout::Build(t);
  ready->mainController = Screen(*ready->gameObject(), 1);
  shell.readyMenu = ready;
  tutorials.heatWarpItem = TutorialPanel(
      "heatWarpItem", tutorials.transform(), {0, 84}, "HEAT WRAP",
      "Your ace is resting. A heat wrap lets him start this game at full strength.", "GOT IT",
      &tutorials, "SetFirstHeatWarp");
  ResultMenu* result = ResultMenusLayout::BuildResult(t);
  result->mainController = Screen(*result->gameObject(), 1);
  shell.resultMenu = result;
  RewardMenu* reward = ResultMenusLayout::BuildReward(t);
  reward->mainController = Screen(*reward->gameObject(), 1);
  shell.rewardMenu = reward;
  SeasonMenu* season = SeasonMenuLayout::Build(t, shell);
  season->mainController = Screen(*season->gameObject(), 1);
  shell.seasonMenu = season;
  SeasonTutorial(tutorials);
  NewSeasonMenu* newSeason = SeasonMenuLayout::BuildNew(t);
  newSeason->mainController = Screen(*newSeason->gameObject(), 1);
  shell.newSeasonMenu = newSeason;
  CupMenu* cup = CupMenuLayout::Build(t, shell);
  cup->mainController = Screen(*cup->gameObject(), 1);
  shell.cupMenu = cup;
  LevelUpMenu* levelUp = LevelUpLayout::Build(t, shell);
  // The level-up covers the whole screen, the top bar too.
  levelUp->mainController = Screen(*levelUp->gameObject(), 7);
  shell.levelUpMenu = levelUp;
  const auto [batters, pitchers] = TeamMenusLayout::Build(t, shell, team);
  batters->mainController = Screen(*batters->gameObject(), 1);
  pitchers->mainController = Screen(*pitchers->gameObject(), 1);
  shell.teamBatterMenu = batters;
  shell.teamPitcherMenu = pitchers;
  DraftRouletteLayout::Register(shell);
  shell.teamUpgradeMenu = UniformMenuLayout::BuildUpgrades(t, "TeamUpgradesMenu", team, 2);
  shell.teamUniformMenu = UniformMenuLayout::BuildUniforms(t, "TeamUniformMenu", team, 3);
  // Has to fill the draft, boosts and free-agents fields, because the loop below uses all seven of
  // its entries without a null test.
  StoreMenusLayout::Build(t, shell, store, tutorials);
  shell.storeUniformMenu = UniformMenuLayout::BuildUniforms(t, "StoreUniformMenu", store, 3);
  shell.storeUpgradeMenu = UniformMenuLayout::BuildUpgrades(t, "StoreUpgradesMenu", store, 4);
  for (ShellMenu* shop : {shell.teamUpgradeMenu.get(), shell.teamUniformMenu.get(), shell.storeDraftMenu.get(),
                          shell.storeBoostsMenu.get(), shell.storeFreeAgentsMenu.get(),
                          shell.storeUniformMenu.get(), shell.storeUpgradeMenu.get()}) {
    shop->mainController = Screen(*shop->gameObject(), 1);
  }
  StatsAchievementsMenu* achievements = AchievementsLayout::Build(t);
  achievements->mainController = Screen(*achievements->gameObject(), 1);
  // The header and tab are set here rather than passed to the layout; 0 is ACHIEVEMENTS, the first
  // tab of the statistics header.
  achievements->header = stats;
  achievements->headerIndex = 0;
  shell.statsAchievement = achievements;
  // Has to run before the list is put together, or the last three statistics entries would be
  // copied empty. In that list the null holds position 17, which keeps the store menus at 18 to
  // 22; a menu inserted in the middle would shift the positions that are skipped.
  StatsMenusLayout::Build(t, shell, stats);
  // The lowest quality tier skips positions 4, 8-11 and 14-17: the team and statistics menus,
  // which that tier never opens, and one empty place.
  shell.allMenu = {shell.mainMenu,        shell.kickMenu,        shell.readyMenu,
                   shell.resultMenu,      shell.teamBatterMenu,  shell.rewardMenu,
                   shell.seasonMenu,      shell.newSeasonMenu,   shell.teamPitcherMenu,
                   shell.teamUpgradeMenu, shell.teamUniformMenu, shell.statsAchievement,
                   shell.cupMenu,         shell.levelUpMenu,     shell.statsTeams,
                   shell.statsBatters,    shell.statsPitchers,   nullptr,
                   shell.storeDraftMenu,  shell.storeBoostsMenu, shell.storeFreeAgentsMenu,
                   shell.storeUniformMenu, shell.storeUpgradeMenu};
}

// The list covers the sounds the dialog openers ask for, ButtonClick, DraftProceed and
// GetNewPlayer among them; a new sound used by the shell belongs here too.
void Sounds() {
  auto* audio = sv::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  for (SoundIds id : {SoundIds::BgmMenu, SoundIds::ButtonClick, SoundIds::ButtonBack,
                      SoundIds::PurchaseSuccess, SoundIds::DraftProceed, SoundIds::GetNewPlayer,
                      SoundIds::Ui_LevelUp, SoundIds::TeamUpgrade}) {
    audio->AddSound(id);
  }
}

}  // namespace

// Only the builder function is stored at this point; no object exists until the scene is built.
void ShellSceneBuilder::Register() {
  sv::SceneManager::Register({-1, SceneName, &ShellSceneBuilder::Build, sv::Orientation::Landscape});
}

// The services come first, so they exist before the shell. Templates are registered before Assign
// hands them to the manager, whose Open copies them by name.
void ShellSceneBuilder::Build(sv::Scene&) {
  sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
  sv::GameObject::Create("Platform")->AddComponent<Platform>();
  Sounds();
  ShellDialogTemplates::Register();
  AchievementsLayout::RegisterTemplates();
  DailyDialogTemplates::Register();
  StoreMenusLayout::RegisterTemplates();
  UniformMenuLayout::RegisterTemplates();
  SeasonDialogTemplates::Register();
  sv::UIRoot* ui = sv::UIRoot::Create("UI Root", 480);
  ui->gameObject()->AddComponent<UIRootFit>()->designWidth = 800;
  sv::Transform* root = ui->transform();
  auto* shell = sv::GameObject::Create("ShellManager")->AddComponent<ShellManager>();
  ShellDialogTemplates::Assign(*shell);
  DailyDialogTemplates::Assign(*shell);
  SeasonDialogTemplates::Assign(*shell);
  Background(root);
  TutorialsManager* tutorials = Tutorials(root);
  Menus(*shell, root, *tutorials);
  // Must follow Menus, which fills mainMenu. The cast is unchecked and relies on that field
  // holding the object made by MainMenuLayout.
  shell->topMenu = TopBar(root, *shell, static_cast<MainMenu&>(*shell->mainMenu));
  SideMenu(root, *shell, *tutorials);
  // The parent Open gives to new dialogs. The node gets no panel here; a dialog's depth comes from
  // its own panel, raised over its siblings.
  shell->popupsRoot = W::Node("Popups", root);
}

}  // namespace baseball
