/*
 * Builds the match's dialogs in code. Each builder calls Frame for the panel, background and
 * dialog component, then places labels and buttons relative to the dialog's object and stores in
 * the component's fields the parts it needs later. Choice ties a button to a method of the dialog,
 * and the pitcher's and batter's dialogs share the Card layout. Labels whose text depends on the
 * match start empty. Nothing is built until a builder runs, as Assign just hands the functions to
 * the screen.
 */
#include "baseball/screen/DialogTemplates.h"

#include "baseball/screen/DialogBatterChoices.h"
#include "baseball/screen/DialogBatterInfo.h"
#include "baseball/screen/DialogChange.h"
#include "baseball/screen/DialogEndOfGame.h"
#include "baseball/screen/DialogEndOfInning.h"
#include "baseball/screen/DialogGoExtraBase.h"
#include "baseball/screen/DialogPitcherInfo.h"
#include "baseball/screen/DialogText.h"
#include "baseball/screen/ScreenParts.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/Transform.h"

namespace baseball {
namespace {

using parts::Box;
using parts::Text;

const sv::Color kPanel(0.06f, 0.13f, 0.28f);
const sv::Color kGold(0.98f, 0.78f, 0.25f);
constexpr int kDepth = 40;

// A dialog's object: its panel fading in and out, its background and its dialog component.
// A caption stays `stay` seconds once in before its dismiss fades it.
template <class D>
D* Frame(const char* name, sv::Transform* parent, int width, int height, float stay = 0) {
  sv::GameObject* go = parts::FadingPanel(name, parent, kDepth, stay);
  // Height 0 asks for no background, as the caption and the timing word do.
  if (height > 0) Box("Background", go->transform(), {0, 0}, width, height, kPanel, 0);
  return go->AddComponent<D>();
}

sv::Transform* T(sv::Component* c) { return c->transform(); }

// Makes a button that calls a method of the dialog. D is deduced from both the dialog and the
// method pointer, so the method must be declared in the dialog's own class; one inherited from a
// base has the base's pointer type and does not compile here.
template <class D>
sv::GameObject* Choice(D* dialog, const char* name, sv::Vector2 at, int width,
                       const std::string& caption, void (D::*action)()) {
  // The handler holds a Ref and tests it on each tap, so a tap with no dialog behind the Ref does
  // nothing.
  sv::Ref<D> ref(dialog);
  return parts::Button(name, T(dialog), at, width, 44, caption, 5, [ref, action] {
    if (ref) (ref.get()->*action)();
  });
}

// For buttons whose caption is set later. It relies on the button having a child named Label that
// carries a UILabel.
sv::Ref<sv::UILabel> ButtonLabel(sv::GameObject* button) {
  return button->transform()->Find("Label")->gameObject()->template GetComponent<sv::UILabel>();
}

// The pitcher's and the batter's columns of the two cards: a caption beside each value.
sv::Ref<sv::UILabel> Row(sv::Transform* at, float x, float y, const char* caption,
                         const char* name) {
  // With x at -140 the caption lands at -210 and its value at -100. The suffix keeps the two
  // objects' names apart; the value's label alone is returned, as the caption does not change.
  Text(std::string(name) + "Caption", at, {x - 70, y}, 100, 16, caption, 3, kGold);
  return Text(name, at, {x + 40, y}, 130, 18, "", 3);
}

// Two mirrored columns, the pitcher at -140 and the batter at 140, with rows 23 apart from 75
// downwards. Rows of equal height line up across the card, so moving one means moving its
// neighbour too.
void Card(PlayerCard& card, sv::Transform* at) {
  card.pitcherName = Text("pitcherName", at, {-140, 105}, 250, 24, "", 3, kGold);
  card.pitcherPosition = Row(at, -140, 75, "POS", "pitcherPosition");
  card.pitch = Row(at, -140, 52, "THROWS", "pitch");
  card.pitcherVit = Row(at, -140, 29, "STAMINA", "pitcherVit");
  card.arm = Row(at, -140, 6, "ARM", "arm");
  card.ctl = Row(at, -140, -17, "CTL", "ctl");
  card.stf = Row(at, -140, -40, "STF", "stf");
  card.pitchType = Text("pitchType", at, {-140, -64}, 250, 14, "", 3);
  card.batterName = Text("batterName", at, {140, 105}, 250, 24, "", 3, kGold);
  card.batterPosition = Row(at, 140, 75, "POS", "batterPosition");
  card.bat = Row(at, 140, 52, "BATS", "bat");
  card.hit = Row(at, 140, 29, "HIT", "hit");
  card.power = Row(at, 140, 6, "PWR", "power");
  card.speed = Row(at, 140, -17, "SPD", "speed");
}

}  // namespace

// The buttons are 120 wide and 130 apart, which leaves gaps of 10. eneryGem stays unset here, and
// SetShown skips a missing object. The pitch button is not kept in a field because Setup has no
// flag to hide it.
sv::GameObject* DialogTemplates::PitcherInfo(sv::Transform* parent) {
  auto* d = Frame<DialogPitcherInfo>("DialogPitcherInfo", parent, 560, 280);
  Card(d->card, T(d));
  d->ButtonEnery = Choice(d, "ButtonEnery", {-195, -105}, 120, "DRINK", &DialogPitcherInfo::DrinkAction);
  d->eneryOwn = Text("eneryOwn", T(d), {-195, -75}, 120, 14, "", 3);
  d->ButtonChange = Choice(d, "ButtonChange", {-65, -105}, 120, "CHANGE", &DialogPitcherInfo::ChangeAction);
  d->ButtonPickOff = Choice(d, "ButtonPickOff", {65, -105}, 120, "PICK OFF", &DialogPitcherInfo::PickOffAction);
  Choice(d, "ButtonThrow", {195, -105}, 120, "PITCH", &DialogPitcherInfo::ThrowAction);
  return d->gameObject();
}

sv::GameObject* DialogTemplates::BatterInfo(sv::Transform* parent) {
  auto* d = Frame<DialogBatterInfo>("DialogBatterInfo", parent, 560, 280);
  Card(d->card, T(d));
  d->ButtonPinchHit = Choice(d, "ButtonPinchHit", {-195, -105}, 120, "PINCH HIT", &DialogBatterInfo::PinchAction);
  d->ButtonBunt = Choice(d, "ButtonBunt", {-65, -105}, 120, "BUNT", &DialogBatterInfo::BuntAction);
  d->ButtonSteal = Choice(d, "ButtonSteal", {65, -105}, 120, "STEAL", &DialogBatterInfo::StealAction);
  // The steal labels go below the batter's last row, which Card puts at -17.
  d->stealBase = Text("stealBase", T(d), {30, -45}, 110, 16, "", 3);
  d->stealSpeed = Text("stealSpeed", T(d), {30, -64}, 110, 16, "", 3);
  Choice(d, "ButtonHit", {195, -105}, 120, "SWING", &DialogBatterInfo::HitAction);
  return d->gameObject();
}

sv::GameObject* DialogTemplates::Change(sv::Transform* parent) {
  auto* d = Frame<DialogChange>("DialogChange", parent, 600, 320);
  d->labelTitle = Text("labelTitle", T(d), {0, 135}, 300, 26, "", 3, kGold);
  d->labelVitality = Text("labelVitality", T(d), {-200, 110}, 160, 16, "", 3);
  d->pitchType = Text("pitchType", T(d), {-200, -80}, 180, 14, "", 3);
  // One x for each column. The first column stands over KEEP, the other two over the buttons for
  // Change1Action and Change2Action, so the buttons have to follow the order of the panels.
  const float xs[3] = {-200, 0, 200};
  sv::GameObject* panels[3];
  for (int p = 0; p < 3; ++p) {
    panels[p] = sv::GameObject::Create("player" + std::to_string(p), T(d));
    panels[p]->transform()->SetLocalPosition({xs[p], 0, 0});
    sv::Transform* at = panels[p]->transform();
    DialogChange::Panel& panel = d->players[p];
    panel.name = Text("name", at, {0, 80}, 180, 20, "", 3, kGold);
    panel.position = Text("position", at, {0, 58}, 180, 16, "", 3);
    for (int k = 0; k < 4; ++k) {
      // Gives rows at 30, 4, -22 and -48; pitchType, at -80, sits below the last one of the first
      // column.
      const float y = 30 - 26.0f * k;
      panel.var[k] = Text("var" + std::to_string(k), at, {-40, y}, 80, 16, "", 3);
      panel.num[k] = Text("num" + std::to_string(k), at, {40, y}, 100, 16, "", 3);
    }
  }
  // The field names do not match the places on screen: playerLeft is the middle column, at 0, and
  // playerRight the one at 200.
  d->playerLeft = panels[1];
  d->playerRight = panels[2];
  d->labelButtonName1 = ButtonLabel(Choice(d, "Button1", {0, -125}, 150, "", &DialogChange::Change1Action));
  d->labelButtonName2 = ButtonLabel(Choice(d, "Button2", {200, -125}, 150, "", &DialogChange::Change2Action));
  Choice(d, "ButtonBack", {-200, -125}, 150, "KEEP", &DialogChange::BackAction);
  return d->gameObject();
}

sv::GameObject* DialogTemplates::GoExtraBase(sv::Transform* parent) {
  auto* d = Frame<DialogGoExtraBase>("DialogGoExtraBase", parent, 480, 260);
  d->resultInfo = Text("resultInfo", T(d), {0, 95}, 420, 30, "", 3, kGold);
  d->runnerInfo = Text("runnerInfo", T(d), {0, 50}, 440, 20, "", 3);
  d->playerName = Text("playerName", T(d), {0, 15}, 420, 22, "", 3);
  d->speed = Text("speed", T(d), {0, -20}, 420, 20, "", 3);
  // Both buttons start with empty captions and their labels are kept, so the dialog can word the
  // choice for the play at hand.
  d->buttonGo = ButtonLabel(Choice(d, "ButtonGo", {-110, -90}, 190, "", &DialogGoExtraBase::GoAction));
  d->buttonStay = ButtonLabel(Choice(d, "ButtonStay", {110, -90}, 190, "", &DialogGoExtraBase::StayAction));
  return d->gameObject();
}

sv::GameObject* DialogTemplates::BatterChoices(sv::Transform* parent) {
  auto* d = Frame<DialogBatterChoices>("DialogBatterChoices", parent, 500, 260);
  // These texts are fixed, so no label is stored in the dialog.
  Text("title", T(d), {0, 90}, 440, 28, "YOUR CALL", 3, kGold);
  Text("info", T(d), {0, 45}, 440, 20, "A runner is on first base.", 3);
  Text("ask", T(d), {0, 15}, 440, 20, "Send him, swing away or lay down a bunt?", 3);
  Choice(d, "ButtonSteal", {-160, -95}, 140, "STEAL", &DialogBatterChoices::StealAction);
  Choice(d, "ButtonBunt", {0, -95}, 140, "BUNT", &DialogBatterChoices::BuntAction);
  Choice(d, "ButtonHit", {160, -95}, 140, "HIT", &DialogBatterChoices::HitAction);
  return d->gameObject();
}

sv::GameObject* DialogTemplates::Caption(sv::Transform* parent) {
  auto* d = Frame<DialogText>("DialogText", parent, 0, 0, 1.2f);
  d->label = Text("label", T(d), {0, 10}, 520, 48, "", 3, kGold);
  // The lower lines' background goes with them.
  d->labelSp = Text("labelSp", T(d), {0, -40}, 400, 22, "", 3);
  // DialogText::Setup sets this label's height from the number of lines, so the overflow mode is
  // chosen here rather than left at its default.
  d->labelSp->SetOverflow(sv::UILabel::Overflow::ClampContent);
  d->sprite = Box("sprite", T(d->labelSp.get()), {0, 0}, 420, 30, sv::Color(0, 0, 0, 0.55f), 1);
  for (int k = 0; k < 3; ++k) {
    sv::GameObject* effect = Box("particle" + std::to_string(k), T(d), {0, 10}, 560, 70,
                                 sv::Color(1, 0.8f, 0.2f, 0.25f), 0)->gameObject();
    // The position in this vector is what Setup compares with particleIndex: 0 to 2 pick an
    // effect, any other value shows none.
    d->particle.emplace_back(effect);
  }
  return d->gameObject();
}

sv::GameObject* DialogTemplates::MidText(sv::Transform* parent) {
  auto* d = Frame<DialogMidText>("DialogMidText", parent, 0, 0, 0.6f);
  d->transform()->SetLocalPosition({0, 130, 0});
  // The three words can share one spot because DialogMidText::Setup shows exactly one of them.
  d->great = Text("great", T(d), {0, 130}, 300, 40, "GREAT!", 3, sv::Color(0.4f, 1, 0.4f))->gameObject();
  d->early = Text("early", T(d), {0, 130}, 300, 40, "TOO EARLY!", 3, sv::Color(1, 0.6f, 0.3f))->gameObject();
  d->late = Text("late", T(d), {0, 130}, 300, 40, "TOO LATE!", 3, sv::Color(1, 0.6f, 0.3f))->gameObject();
  return d->gameObject();
}

sv::GameObject* DialogTemplates::EndOfInning(sv::Transform* parent) {
  auto* d = Frame<DialogEndOfInning>("DialogEndOfInning", parent, 440, 260);
  d->inning = Text("inning", T(d), {0, 95}, 380, 28, "", 3, kGold);
  d->visitName = Text("visitName", T(d), {-60, 40}, 260, 24, "", 3);
  d->visitScore = Text("visitScore", T(d), {150, 40}, 80, 28, "", 3);
  d->homeName = Text("homeName", T(d), {-60, -5}, 260, 24, "", 3);
  d->homeScore = Text("homeScore", T(d), {150, -5}, 80, 28, "", 3);
  Choice(d, "ButtonPlay", {110, -90}, 200, "PLAY ON", &DialogEndOfInning::PlayAction);
  return d->gameObject();
}

sv::GameObject* DialogTemplates::EndOfGame(sv::Transform* parent) {
  auto* d = Frame<DialogEndOfGame>("DialogEndOfGame", parent, 520, 330);
  // win and lost take the same place, so the dialog must show one and hide the other.
  d->win = Text("win", T(d), {0, 130}, 400, 36, "YOU WIN!", 3, kGold)->gameObject();
  d->lost = Text("lost", T(d), {0, 130}, 400, 36, "YOU LOST", 3, sv::Color(0.8f, 0.85f, 1))->gameObject();
  const char* heads[3] = {"R", "H", "E"};
  for (int k = 0; k < 3; ++k) Text(heads[k], T(d), {60.0f + 60 * k, 85}, 50, 20, heads[k], 3, kGold);
  d->visitName = Text("visitName", T(d), {-120, 50}, 200, 22, "", 3);
  d->homeName = Text("homeName", T(d), {-120, 15}, 200, 22, "", 3);
  // Addresses of the dialog's label fields, so one loop can create and store all six cells. The
  // columns must keep the order of heads; the rows come out at 50 for the visitors and 15 for the
  // home team, level with the names.
  sv::Ref<sv::UILabel>* cells[2][3] = {{&d->visitR, &d->visitH, &d->visitE},
                                       {&d->homeR, &d->homeH, &d->homeE}};
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 3; ++k) {
      *cells[row][k] = Text("cell", T(d), {60.0f + 60 * k, 50.0f - 35 * row}, 50, 22, "", 3);
    }
  }
  d->loseObj = Text("loseObj", T(d), {0, -20}, 400, 18, "Better luck next game!", 3)->gameObject();
  // One parent for the icons and the number, so the reward line can be moved or hidden as a whole.
  sv::GameObject* reward = sv::GameObject::Create("rewardObj", T(d));
  // The order here is the index into rewardIcons, so reordering the captions changes what an index
  // shows. All nine are placed at one spot and are readable just one at a time.
  const char* icons[9] = {"ITEM 1", "ITEM 2", "ITEM 3", "PICK 1", "PICK 2",
                          "PICK 3", "PICK 4", "MONEY", "GEMS"};
  for (int k = 0; k < 9; ++k) {
    d->rewardIcons[k] = Text("icon", reward->transform(), {-110, 0}, 120, 22, icons[k], 3, kGold)->gameObject();
  }
  // Left of CONTINUE, which a win's reward line (at -90) reaches.
  d->rewardNum = Text("rewardNum", reward->transform(), {-10, 0}, 100, 22, "", 3);
  d->rewardObj = reward;
  Choice(d, "ButtonMenu", {150, -120}, 200, "CONTINUE", &DialogEndOfGame::MenuAction);
  return d->gameObject();
}

sv::GameObject* DialogTemplates::Pause(sv::Transform* parent) {
  auto* d = Frame<DialogPause>("DialogPause", parent, 360, 260);
  Text("title", T(d), {0, 95}, 300, 30, "PAUSED", 3, kGold);
  Choice(d, "ButtonResume", {0, 35}, 220, "RESUME", &DialogPause::ResumeAction);
  Choice(d, "ButtonHome", {0, -20}, 220, "HOME", &DialogPause::HomeAction);
  Choice(d, "ButtonSetting", {0, -75}, 220, "SETTINGS", &DialogPause::SettingAction);
  return d->gameObject();
}

// Stores functions, not objects, so no dialog is made here. Most fields are named after their
// builder, but dialogText takes Caption. A new template needs its own line here to reach the
// screen.
void DialogTemplates::Assign(UIPlaying& screen) {
  screen.dialogPitcherInfo = &DialogTemplates::PitcherInfo;
  screen.dialogBatterInfo = &DialogTemplates::BatterInfo;
  screen.dialogChange = &DialogTemplates::Change;
  screen.dialogGoExtraBase = &DialogTemplates::GoExtraBase;
  screen.dialogEndOfInning = &DialogTemplates::EndOfInning;
  screen.dialogEndOfGame = &DialogTemplates::EndOfGame;
  screen.dialogPause = &DialogTemplates::Pause;
  screen.dialogText = &DialogTemplates::Caption;
  screen.dialogMidText = &DialogTemplates::MidText;
  screen.dialogBatterChoices = &DialogTemplates::BatterChoices;
}

}  // namespace baseball
