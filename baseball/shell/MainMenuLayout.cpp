/*
 * Builds the main menu's object tree in code and stores the widgets that change later in the
 * fields of MainMenu, which shows, hides and recolours them. Build creates the menu component
 * first, since each helper writes into it, then adds the level badge, the feature row and the
 * video button. Buttons are bound to a target object and a method name, mostly on the shell. The
 * tutorial hands are made here too, but they hang under the tutorials object and are kept there.
 */
#include "baseball/shell/MainMenuLayout.h"

#include <string>

#include "baseball/shell/DialogLevelUp.h"
#include "baseball/shell/MainMenu.h"
#include "baseball/shell/OnPressLevel.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;

// The level panel beside the badge, shown while the badge is held.
OnPressLevel* LevelPanel(sv::GameObject& badge) {
  // The panel is a child of the badge, so its place is relative to it: 250 to the right of the
  // badge's centre.
  sv::GameObject* obj = W::Node("LevelPanel", badge.transform(), {250, 0});
  auto* panel = obj->AddComponent<DialogLevelUp>();
  sv::Transform* t = obj->transform();
  W::Box("Back", t, {0, 0}, {300, 190}, W::kNavy, 10);
  panel->level = W::Text("level", t, {0, 70}, 24, 280, W::kGold, 11);
  for (int k = 0; k < 3; ++k) {
    // Rows run downwards at y = 28, -14 and -56.
    const float y = 28.0f - 42.0f * k;
    W::Box("Slot", t, {-125, y}, {20, 20}, W::kGrey, 11, "pill");
    // The gold mark lies exactly over the grey slot, one depth higher, so hiding it uncovers the
    // slot.
    panel->yellow[k] = W::Box("yellow", t, {-125, y}, {20, 20}, W::kGold, 12, "pill")->gameObject();
    panel->labelTask[k] = W::Text("labelTask", t, {15, y}, 17, 240, sv::Color::white(), 11);
  }
  // Starts hidden. The press handler sits on the badge and not on the panel, because the badge
  // stays active to take the press that opens it.
  obj->SetActive(false);
  auto* press = badge.AddComponent<OnPressLevel>();
  press->level = obj;
  press->script = panel;
  return press;
}

// The strip, its caption and the MAX LEVEL text are handed to the menu separately, because
// UpdateItems swaps them when the top level is reached.
void LevelBadge(MainMenu& menu, sv::Transform* parent, ShellManager& shell) {
  sv::GameObject* badge = W::Node("LevelBadge", parent, {-290, 70});
  sv::Transform* t = badge->transform();
  W::Box("Frame", t, {0, 0}, {190, 190}, W::kPanelDark, 2);
  W::Box("Ring", t, {0, 12}, {112, 112}, W::kGold, 3, "pill");
  W::Box("Disc", t, {0, 12}, {100, 100}, W::kBlue, 4, "pill");
  menu.labelLevel = W::Text("labelLevel", t, {0, 12}, 34, 90, sv::Color::white(), 5, "lv.1");
  menu.yellowObj0 = W::Box("TaskStrip", t, {0, -62}, {150, 30}, W::kNavy, 3)->gameObject();
  menu.yellowObj1 = W::Text("TasksCaption", t, {0, 80}, 16, 160, W::kGold, 5, "COACH LEVEL")
                        ->gameObject();
  for (int i = 0; i < 3; ++i) {
    // Centres lie at x = -44, 0 and 44, on the strip at y = -62.
    const sv::Vector2 at{-44.0f + 44.0f * i, -62};
    W::Box("TaskSlot", t, at, {34, 20}, W::kGrey, 4, "pill");
    menu.levelTask[i] = W::Box("levelTask", t, at, {34, 20}, W::kGold, 5, "pill")->gameObject();
  }
  // Shares the strip's place at y = -62 but has a higher depth than the strip and the marks, so it
  // is drawn over them.
  menu.maxLevel = W::Text("maxLevel", t, {0, -62}, 22, 140, W::kGold, 6, "MAX LEVEL")->gameObject();
  W::Block(*badge, {190, 190});
  // The name is a plain string that the compiler does not check, so its spelling must stay the
  // same as the shell's entry.
  W::Bind(*badge, &shell, "ShowDialogTeamMananger");
  menu.levelPress = LevelPanel(*badge);
}

// The slot is the index into redPoint and labelRedNum, so it must agree with the order
// UpdateRedPoint uses. The "!" stays on every badge but slot 1, the only one that gets a number
// there.
void AddBadge(MainMenu& menu, sv::GameObject& button, int slot) {
  sv::GameObject* badge = W::Box("redPoint", button.transform(), {70, 30}, {30, 30}, W::kRed, 8,
                                 "pill")->gameObject();
  menu.redPoint[slot] = badge;
  menu.labelRedNum[slot] = W::Text("labelRedNum", badge->transform(), {0, 0}, 18, 26,
                                   sv::Color::white(), 9, "!");
}

// A feature button with its icon and its red badge.
sv::GameObject* Feature(MainMenu& menu, sv::Transform* parent, int slot, const std::string& text,
                        const std::string& glyph, const std::string& method, ShellManager& shell) {
  // Slots 0, 1 and 2 land at x = -270, -90 and 90; the MORE GAMES button continues the row at 270.
  const sv::Vector2 at{-270.0f + 180.0f * slot, -110};
  // The text serves as the node's name here and the button's own caption is left empty, since the
  // Caption below is set off to the right to make room for the icon.
  sv::GameObject* button = W::Button(text, parent, at, {160, 70}, W::kBlue, "", 3, &shell, method);
  sv::Transform* b = button->transform();
  W::Box("Icon", b, {-50, 2}, {42, 42}, sv::Color::white(), 5, "pill");
  W::Text("Glyph", b, {-50, 2}, 22, 40, W::kNavy, 6, glyph);
  W::Text("Caption", b, {22, 0}, 18, 96, sv::Color::white(), 6, text, 2);
  AddBadge(menu, *button, slot);
  return button;
}

// Covers the whole 160 by 70 button. Depths 7 and 8 put it above the icon, glyph and caption,
// which end at 6.
sv::GameObject* Lock(sv::Transform* parent) {
  sv::GameObject* lock = W::Box("lock", parent, {0, 0}, {160, 70}, sv::Color(0.03f, 0.05f, 0.1f, 0.95f), 7)
                             ->gameObject();
  W::Text("Locked", lock->transform(), {0, 0}, 20, 150, W::kGold, 8, "LOCKED");
  W::Block(*lock, {160, 70});
  return lock;
}

void Features(MainMenu& menu, sv::Transform* parent, ShellManager& shell,
              TutorialsManager& tutorials) {
  Feature(menu, parent, 0, "DAILY\nBONUS", "$", "ShowDialogDailyBonus", shell);
  sv::GameObject* daily = Feature(menu, parent, 1, "DAILY\nTASKS", "\u2713", "ShowDialogDailyTask", shell);
  // Relies on the child name "Icon" given in Feature; a rename there has to be made here as well,
  // as the result is used without a null check.
  menu.spriteDailyTask = daily->transform()->Find("Icon")->gameObject()->GetComponent<sv::UISprite>();
  menu.lockDailyTask = Lock(daily->transform());
  sv::GameObject* field = Feature(menu, parent, 2, "FIELD", "\u25C6", "ShowField", shell);
  menu.spriteField = field->transform()->Find("Icon")->gameObject()->GetComponent<sv::UISprite>();
  menu.lockField = Lock(field->transform());
  // Built by hand instead of through Feature because its target is the menu, not the shell; the
  // method name matches the entry in MainMenu::Methods.
  sv::GameObject* more = W::Button("MORE GAMES", parent, {270, -110}, {160, 70}, W::kBlue, "", 3,
                                   &menu, "ShowMoreGames");
  W::Box("Icon", more->transform(), {-50, 2}, {42, 42}, sv::Color::white(), 5, "pill");
  W::Text("Glyph", more->transform(), {-50, 2}, 22, 40, W::kNavy, 6, "+");
  W::Text("Caption", more->transform(), {22, 0}, 18, 96, sv::Color::white(), 6, "MORE\nGAMES", 2);
  AddBadge(menu, *more, 3);
  // The x values repeat those of the daily and field buttons, 70 above the row, so moving a button
  // means moving its hand.
  tutorials.handDaily = W::Hand("handDaily", tutorials.transform(), {-90, -40}, 12);
  tutorials.handField = W::Hand("handField", tutorials.transform(), {90, -40}, 12);
}

// bgBlue and bgGray share place, size and depth, and so do gem and money; a clear picture needs
// one of each pair hidden.
void VideoButton(MainMenu& menu, sv::Transform* parent) {
  sv::GameObject* root = W::Node("adItem", parent, {300, -200});
  auto* ads = root->AddComponent<AdsItem>();
  sv::Transform* t = root->transform();
  ads->bgBlue = W::Box("bgBlue", t, {0, 0}, {170, 56}, W::kGreen, 3)->gameObject();
  ads->bgGray = W::Box("bgGray", t, {0, 0}, {170, 56}, W::kGrey, 3)->gameObject();
  ads->gem = W::Box("gem", t, {-56, 0}, {34, 34}, sv::Color(0.55f, 0.85f, 1.0f), 4, "pill");
  ads->money = W::Box("money", t, {-56, 0}, {34, 34}, W::kGold, 4, "pill");
  ads->free = W::Text("free", t, {20, 0}, 22, 100, sv::Color::white(), 5, "FREE VIDEO");
  W::Block(*root, {170, 56});
  W::Bind(*root, ads, "ShowAds");
  menu.adItem = ads;
}

}  // namespace

MainMenu* MainMenuLayout::Build(sv::Transform* parent, ShellManager& shell,
                                TutorialsManager& tutorials) {
  sv::GameObject* root = W::Node("MainMenu", parent);
  auto* menu = root->AddComponent<MainMenu>();
  sv::Transform* t = root->transform();
  LevelBadge(*menu, t, shell);
  W::Button("PlayButton", t, {40, 70}, {300, 130}, W::kOrange, "PLAY", 3, &shell, "KickPressed");
  W::Text("Hint", t, {40, -10}, 18, 320, sv::Color(0.8f, 0.86f, 1.0f), 3,
          "Quick game, season, cup and batting challenge");
  Features(*menu, t, shell, tutorials);
  W::Button("MenuButton", t, {-320, -200}, {150, 56}, W::kPanel, "MENU", 3, &shell, "MenuPressed");
  // Stands 60 above the MENU button at {-320, -200} and has to move with it.
  tutorials.handMenu = W::Hand("handMenu", tutorials.transform(), {-320, -140}, 12);
  VideoButton(*menu, t);
  return menu;
}

}  // namespace baseball
