/*
 * Fills empty root objects with the shell's dialogs and the standings rows, one builder function
 * for each template name. Register ties the names to the builders and Assign hands the dialogs'
 * names to the ShellManager, so a name must be registered before a copy of it is asked for. Most
 * builders call Frame for the common look, add the dialog's component, then create the widgets
 * with that component as the buttons' target and store in its fields those it has to change later.
 */
#include "baseball/shell/ShellDialogTemplates.h"

#include "baseball/foundation/ui/ControlStateController.h"
#include "baseball/foundation/ui/UIVTableItem.h"
#include "baseball/screen/DialogTemplates.h"
#include "baseball/shell/DialogAutoLoading.h"
#include "baseball/shell/DialogExitGame.h"
#include "baseball/shell/DialogLose.h"
#include "baseball/shell/DialogRequest.h"
#include "baseball/shell/DialogSeasonRank.h"
#include "baseball/shell/DialogSetting.h"
#include "baseball/shell/DialogVideoReward.h"
#include "baseball/shell/MusicDrag.h"
#include "baseball/shell/RewardIcons.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIForwardEvents.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
// The base for panel depths: the standings list sits one above its dialog, and the auto-play cover
// five above, over any dialog built with Frame.
constexpr int kDialogDepth = 20;
const sv::Color kSoft(0.82f, 0.88f, 1.0f);

// The dialog's own panel above every menu, its fades, a backdrop and a frame with a title.
sv::Transform* Frame(sv::GameObject& root, sv::Vector2 size, const std::string& title) {
  root.AddComponent<sv::UIPanel>()->SetDepth(kDialogDepth);
  W::AddFades(root, 0.15f);
  root.AddComponent<ControlStateController>();
  sv::UISprite* backdrop = W::Box("Backdrop", root.transform(), {0, 0}, {3000, 3000},
                                  sv::Color(0, 0, 0, 0.6f), 0, "white");
  // The dark sprite is only a picture. This block of the same size is what keeps touches from
  // reaching the menus behind.
  W::Block(*backdrop->gameObject(), {3000, 3000});
  sv::Transform* frame = W::Node("Frame", root.transform())->transform();
  W::Box("Border", frame, {0, 0}, {size.x + 8, size.y + 8}, W::kGold, 1);
  W::Box("Body", frame, {0, 0}, size, W::kPanel, 2);
  // The title's centre lies 34 below the top edge. For a height of 280 the edge is at 140 and the
  // centre at 106, so the 52-high bar runs from 80 to 132 and leaves a margin of 8, the same as at
  // its sides.
  W::Box("TitleBar", frame, {0, size.y / 2 - 34}, {size.x - 16, 52}, W::kPanelDark, 3);
  W::Text("Title", frame, {0, size.y / 2 - 34}, 28, static_cast<int>(size.x - 40), W::kGold, 4,
          title);
  return frame;
}

// A general yes/no question: the title and text are left empty and handed to DialogRequest, so one
// template serves many questions.
void Request(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {520, 280}, "");
  auto* d = root.AddComponent<DialogRequest>();
  // Relies on Frame naming its title label "Title" and placing it directly under the frame, so the
  // two have to change together.
  d->labelName = f->Find("Title")->gameObject()->GetComponent<sv::UILabel>();
  d->labelInfo = W::Text("labelInfo", f, {0, 20}, 22, 470, sv::Color::white(), 4, "", 3);
  W::Button("Yes", f, {-110, -90}, {170, 56}, W::kGreen, "YES", 4, d, "YesAction");
  W::Button("No", f, {110, -90}, {170, 56}, W::kRed, "NO", 4, d, "NoAction");
}

// Shares DialogRequest with the general question, but its texts are fixed, so labelName and
// labelInfo are not assigned. Code that writes to them has to allow for this dialog.
void Rate(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {520, 280}, "ENJOYING THE GAME?");
  auto* d = root.AddComponent<DialogRequest>();
  W::Text("labelInfo", f, {0, 20}, 22, 470, sv::Color::white(), 4,
          "Rate the game and tell us how your team is doing!", 3);
  W::Button("Yes", f, {-110, -90}, {170, 56}, W::kGreen, "RATE", 4, d, "YesAction");
  W::Button("No", f, {110, -90}, {170, 56}, W::kGrey, "LATER", 4, d, "NoAction");
}

// The text and the row of buttons each hang under a plain node, and the dialog is given those
// nodes, so it can show, hide or move either group as a whole.
void ExitGame(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {520, 300}, "QUIT GAME");
  auto* d = root.AddComponent<DialogExitGame>();
  sv::GameObject* label = W::Node("label", f);
  W::Text("Text", label->transform(), {0, -10}, 24, 460, sv::Color::white(), 4,
          "Do you really want to leave the game?", 2);
  d->label = label;
  sv::GameObject* buttons = W::Node("button", f);
  W::Button("Yes", buttons->transform(), {-150, -150}, {130, 52}, W::kRed, "QUIT", 4, d, "YesAction");
  W::Button("More", buttons->transform(), {0, -150}, {130, 52}, W::kBlue, "MORE GAMES", 4, d,
            "ShowMoreGames");
  W::Button("No", buttons->transform(), {150, -150}, {130, 52}, W::kGreen, "STAY", 4, d, "NoAction");
  d->button = buttons;
}

void Lose(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {520, 320}, "TOUGH GAME!");
  auto* d = root.AddComponent<DialogLose>();
  W::Text("Info", f, {0, 70}, 20, 470, kSoft, 4, "Strengthen your team with a draft pick!", 2);
  const std::array<sv::Color, 4> packs = {sv::Color(0.7f, 0.7f, 0.75f), sv::Color(0.35f, 0.6f, 1.0f),
                                          sv::Color(0.75f, 0.45f, 0.95f), sv::Color(1.0f, 0.75f, 0.2f)};
  // The four packs lie on the same spot with the same depth, so the dialog has to leave just one
  // active. Names and captions count from 1 and the array from 0: obj[0] is "PACK 1".
  for (int k = 0; k < 4; ++k) {
    sv::GameObject* pack = W::Box("pack" + std::to_string(k + 1), f, {-60, -5}, {90, 110}, packs[k], 4)
                               ->gameObject();
    W::Text("Name", pack->transform(), {0, 0}, 20, 80, W::kNavy, 5,
            "PACK " + std::to_string(k + 1), 2);
    d->obj[k] = pack;
  }
  d->labelBg = W::Text("labelBg", f, {60, 20}, 18, 140, kSoft, 4, "FREE PICKS");
  d->labelNum = W::Text("labelNum", f, {60, -20}, 34, 140, W::kGold, 4, "X0");
  W::Button("Go", f, {-100, -115}, {170, 52}, W::kOrange, "DRAFT", 4, d, "GoAction");
  W::Button("Close", f, {100, -115}, {170, 52}, W::kGrey, "LATER", 4, d, "Close");
}

// Built without Frame: there is no title, no fade and no button, so the player cannot close it
// from here and the code that opened it or its component must. Its panel depth is 25 against 20
// for the framed dialogs.
void AutoLoading(sv::GameObject& root) {
  root.AddComponent<sv::UIPanel>()->SetDepth(kDialogDepth + 5);
  sv::UISprite* backdrop = W::Box("Backdrop", root.transform(), {0, 0}, {3000, 3000},
                                  sv::Color(0, 0, 0, 0.7f), 0, "white");
  W::Block(*backdrop->gameObject(), {3000, 3000});
  W::Text("Text", root.transform(), {0, 0}, 32, 500, sv::Color::white(), 2, "AUTO PLAYING...");
  root.AddComponent<DialogAutoLoading>();
}

void VideoReward(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {420, 260}, "VIDEO REWARD");
  auto* d = root.AddComponent<DialogVideoReward>();
  W::Text("Info", f, {0, 50}, 20, 380, kSoft, 4, "Thanks for watching! You got:");
  d->rewardItem = RewardIcons::Build(f, -10, -10, 5);
  W::Button("Ok", f, {0, -90}, {170, 52}, W::kGreen, "OK", 4, d, "Close");
}

// A volume slider whose track spans the part of the screen the slider's formula maps to 0..248:
// the track is scaled across so that the knob stays under the finger on any screen shape.
MusicDrag* Slider(sv::Transform* f, const std::string& name, float y, bool music,
                  sv::Ref<sv::UISprite>& bar, sv::Ref<sv::GameObject>& knob) {
  W::Text(name + "Caption", f, {-350, y}, 22, 200, sv::Color::white(), 4, music ? "MUSIC" : "SOUND")
      ->SetPivot(sv::UIPivot::Left);
  // The interface is taken as 480 units high, so its width follows the screen's shape and scale is
  // simply width divided by height. A 960 by 640 screen gives 720 units and a scale of 1.5. The
  // max keeps a height of zero from dividing by zero.
  const float uiWidth = 480.0f * static_cast<float>(sv::Screen::width()) /
                        static_cast<float>(std::max(sv::Screen::height(), 1));
  const float scale = uiWidth / 480.0f;
  // The start is scaled along with the length. At a scale of 1.5 the track begins at -87 and its
  // 248 units cover 372, ending at 285, still inside the 760-wide frame.
  sv::GameObject* track = W::Node(name, f, {-58.0f * scale, y});
  track->transform()->SetLocalScale({scale, 1, 1});
  // The groove is 256 wide around 124, so it reaches from -4 to 252, 4 units past each end of the
  // bar.
  sv::UISprite* groove = W::Box("Groove", track->transform(), {124, 0}, {256, 16}, W::kNavy, 4, "white");
  groove->SetPivot(sv::UIPivot::Center);
  bar = W::Box("Bar", track->transform(), {0, 0}, {248, 10}, W::kGold, 5, "white");
  // With the pivot on the left, the bar keeps its start at 0 while its width follows the volume.
  bar->SetPivot(sv::UIPivot::Left);
  sv::GameObject* handle = W::Node("Knob", track->transform(), {248, 0});
  // The face is a child of its own so that it can undo the track's stretch: 1.5 times 1/1.5 is 1,
  // and the knob stays round. The handle itself stays in track units, where its range is 0 to 248.
  sv::GameObject* face = W::Box("Face", handle->transform(), {0, 0}, {30, 30}, sv::Color::white(), 6, "pill")
                             ->gameObject();
  face->transform()->SetLocalScale({1 / scale, 1, 1});
  knob = handle;
  auto* drag = track->AddComponent<MusicDrag>();
  drag->isMusic = music;
  // The drag component gets the same handle and bar that the dialog receives through the
  // references, so both move the same two objects.
  drag->obj = handle;
  drag->yellow = bar;
  auto* hit = track->AddComponent<sv::UICollider>();
  // The touch area is set by hand and must not be fitted to the sprites. It runs from -12 to 260
  // and is 44 high, so a finger can catch the knob at either end and slightly above or below the
  // thin bar.
  hit->autoResize = false;
  hit->center = {124, 0};
  hit->size = {272, 44};
  return drag;
}

void Setting(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {760, 340}, "SETTINGS");
  auto* d = root.AddComponent<DialogSetting>();
  // The slider's return value is not needed, because Slider has already filled in the drag
  // component and the dialog's two fields.
  Slider(f, "MusicSlider", 70, true, d->spriteMusic, d->buttonMusic);
  Slider(f, "SoundSlider", 10, false, d->spriteSound, d->buttonSound);
  W::Text("NotificationCaption", f, {-350, -50}, 22, 240, sv::Color::white(), 4, "NOTIFICATIONS")
      ->SetPivot(sv::UIPivot::Left);
  sv::GameObject* toggle = W::Node("Notification", f, {-60, -50});
  W::Box("Track", toggle->transform(), {14, 0}, {56, 28}, W::kNavy, 4, "pill");
  d->buttonNotification = W::Box("buttonNotification", toggle->transform(), {22, 0}, {26, 26},
                                 W::kGreen, 5, "pill")->gameObject();
  // The touch area and the click belong to the parent node, not to the knob, so the place to tap
  // stays the same when the knob moves.
  W::Block(*toggle, {70, 40});
  W::Bind(*toggle, d, "NotificationClick");
  W::Button("Reset", f, {-230, -125}, {210, 52}, W::kRed, "RESET SEASON", 4, d, "ResetClick");
  W::Button("Tutorial", f, {0, -125}, {210, 52}, W::kBlue, "TUTORIAL MATCH", 4, d, "TutorialsClick");
  W::Button("Close", f, {230, -125}, {210, 52}, W::kGreen, "DONE", 4, d, "CloseAction");
}

// A standings list row of the given height, forwarding its drags to the list.
sv::Transform* ListRow(sv::GameObject& root, float height) {
  // The list reads the row's size from Height, so it has to agree with the touch block below. The
  // forwarding component has no target yet, since a template is built before it belongs to a list;
  // ShellListRows::Add sets one for the rows it adds.
  auto* described = root.AddComponent<UIVTableItem>();
  described->Height = height;
  root.AddComponent<sv::UIForwardEvents>();
  W::Block(root, {600, height});
  return root.transform();
}

void RankRow(sv::GameObject& root) {
  sv::Transform* t = ListRow(root, 40);
  auto* item = root.AddComponent<RankItem>();
  // Two backgrounds share one place and depth, so the row should show one of them at a time. They
  // are 36 high in a row of 40, which leaves a gap of 4 between neighbours.
  item->spriteBlack = W::Box("spriteBlack", t, {0, 0}, {600, 36}, W::kPanelDark, 1)->gameObject();
  item->spriteYellow = W::Box("spriteYellow", t, {0, 0}, {600, 36}, sv::Color(0.55f, 0.42f, 0.12f), 1)->gameObject();
  // The x positions -150, 60, 160 and 250 match the column captions in SeasonRank; move them
  // together.
  item->labelName = W::Text("labelName", t, {-150, 0}, 18, 270, sv::Color::white(), 3, "");
  item->labelNum = W::Text("labelNum", t, {60, 0}, 18, 100, sv::Color::white(), 3, "");
  item->labelPct = W::Text("labelPct", t, {160, 0}, 18, 80, sv::Color::white(), 3, "");
  item->labelGb = W::Text("labelGb", t, {250, 0}, 18, 80, sv::Color::white(), 3, "");
}

void RankTitleRow(sv::GameObject& root) {
  sv::Transform* t = ListRow(root, 34);
  auto* title = root.AddComponent<RankTitle>();
  title->name = W::Text("name", t, {0, 0}, 18, 400, W::kGold, 3, "");
}

// Tab `name` with its highlighted and plain looks, both calling `method`.
void Tab(sv::Transform* f, const char* name, float x, DialogSeasonRank& d, const char* method,
         sv::Ref<sv::GameObject>& yellow, sv::Ref<sv::GameObject>& black) {
  // Both looks lie on the same spot, so the dialog marks a tab by showing one and hiding the
  // other. The name serves as the caption and as the start of the node names, such as
  // "STATESYellow".
  yellow = W::Button(std::string(name) + "Yellow", f, {x, 128}, {180, 40}, W::kOrange, name, 4, &d, method);
  black = W::Button(std::string(name) + "Black", f, {x, 128}, {180, 40}, W::kPanelDark, name, 4, &d, method);
}

void SeasonRank(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {640, 430}, "STANDINGS");
  auto* d = root.AddComponent<DialogSeasonRank>();
  // The dialog is given the row templates by name and makes its rows itself, which is why Assign
  // has no entry for them.
  d->rankItem = {ShellDialogTemplates::kRankItem};
  d->rankTitle = {ShellDialogTemplates::kRankTitle};
  Tab(f, "STATES", -100, *d, "StateClick", d->stateYellow, d->stateBlack);
  Tab(f, "US", 100, *d, "USClick", d->usYellow, d->usBlack);
  // The captions stand outside the scrolling list so that they stay put while rows move. The first
  // pair spells out its type, which lets the others be bare braces.
  for (auto [text, x] : {std::pair{"TEAM", -150.0f}, {"W - L", 60.0f}, {"PCT", 160.0f}, {"GB", 250.0f}}) {
    W::Text(text, f, {x, 94}, 14, 100, kSoft, 4, text);
  }
  // The list is 224 high around -40, so it spans 72 to -152, between the captions at 94 and the
  // close button, whose top is at -160.
  d->table = W::ScrollList(f, {0, -40}, {620, 224}, kDialogDepth + 1);
  W::Button("Close", f, {0, -184}, {180, 48}, W::kOrange, "CLOSE", 4, d, "CloseAction");
}

}  // namespace

sv::Transform* ShellDialogTemplates::Frame(sv::GameObject& root, sv::Vector2 size,
                                          const std::string& title) {
  // The namespace is needed: a plain Frame here would find this member function and call itself
  // without end.
  return baseball::Frame(root, size, title);
}

void ShellDialogTemplates::Register() {
  sv::Templates::Register(kSeasonRank, SeasonRank);
  sv::Templates::Register(kRankItem, RankRow);
  sv::Templates::Register(kRankTitle, RankTitleRow);
  sv::Templates::Register(kRequest, Request);
  sv::Templates::Register(kRate, Rate);
  sv::Templates::Register(kExitGame, ExitGame);
  sv::Templates::Register(kLose, Lose);
  sv::Templates::Register(kAutoLoading, AutoLoading);
  sv::Templates::Register(kVideoReward, VideoReward);
  sv::Templates::Register(kSetting, Setting);
}

void ShellDialogTemplates::Assign(ShellManager& shell) {
  shell.dialogRequest = {kRequest};
  shell.dialogRate = {kRate};
  shell.dialogExitGame = {kExitGame};
  shell.dialogLose = {kLose};
  shell.dialogAutoLoading = {kAutoLoading};
  shell.dialogVideoReward = {kVideoReward};
  shell.dialogSetting = {kSetting};
  shell.dialogSeasonRank = {kSeasonRank};
  // This one comes from DialogTemplates, so Register has no entry for it.
  shell.dialogEndOfGame = &DialogTemplates::EndOfGame;
}

}  // namespace baseball
