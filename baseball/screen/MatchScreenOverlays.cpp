/*
 * Builds the HUD's overlays as trees of plain objects. `Group` makes a hidden holder, `Hint` fills
 * one with a frame, texts and a button, and `EndPanel` takes a finished `Hint` and rearranges its
 * pieces by name. The results are kept in `DialogGame` and `UIPlaying`, and the buttons call back
 * into `UIPlaying`, so both the showing and the answering of a hint are left to the screen.
 */
#include "baseball/screen/MatchScreenOverlays.h"

#include "baseball/screen/ScreenParts.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/TweenScale.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIPanel.h"

namespace baseball {
namespace {

using parts::Box;
using parts::Text;

const sv::Color kPanel(0.06f, 0.13f, 0.28f);
const sv::Color kGold(0.98f, 0.78f, 0.25f);
// Above the HUD and the dialogs: a hint stands for a dialog or holds the match still.
constexpr int kHintDepth = 50;

// The holder is switched off at once, so pieces added to it later stay unseen until it is switched
// on.
sv::GameObject* Group(const char* name, sv::Transform* parent, sv::Vector2 at) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  go->SetActive(false);
  return go;
}

// Text of several lines, wrapped and shrunk to its box.
void Lines(sv::Transform* at, sv::Vector2 where, int width, int height, int fontSize,
           const char* text) {
  Text("Text", at, where, width, fontSize, text, 3)->SetDimensions(width, height);
}

// A hint panel: a title, its lines and the button that answers it.
sv::GameObject* Hint(const char* name, sv::Transform* hud, sv::Vector2 at, const char* title,
                     const char* text, const char* caption, UIPlaying* screen,
                     void (UIPlaying::*answer)()) {
  sv::GameObject* hint = Group(name, hud, at);
  hint->AddComponent<sv::UIPanel>()->SetDepth(kHintDepth);
  sv::Transform* t = hint->transform();
  // The border is 6 larger than the background each way and lies one depth behind it, which leaves
  // a gold rim 3 wide.
  Box("Border", t, {0, 0}, 446, 196, kGold, -1);
  Box("Background", t, {0, 0}, 440, 190, kPanel, 0);
  Text("Title", t, {0, 65}, 400, 28, title, 3, kGold);
  Lines(t, {0, 10}, 400, 60, 20, text);
  // The button keeps a Ref and tests it, so a press after the screen is gone does nothing;
  // `answer` is the screen's method for this hint.
  sv::Ref<UIPlaying> ref(screen);
  parts::Button("Button", t, {0, -60}, 180, 44, caption, 5, [ref, answer] {
    if (ref) (ref.get()->*answer)();
  });
  return hint;
}

// The aim hint's hand: it moves up and down the pad and pulses.
sv::GameObject* PlaceHand(sv::Transform* hud, sv::Vector2 pad) {
  sv::GameObject* hand = Box("tutorialsPlaceHand", hud, pad, 26, 26, sv::Color(1, 1, 1, 0.9f), 9)
                             ->gameObject();
  hand->AddComponent<sv::UIPanel>()->SetDepth(kHintDepth);
  auto* move = hand->AddComponent<sv::TweenPosition>();
  // The tween sets the hand's position in the HUD, so `pad.x` stands in both ends to keep it from
  // drifting. For the pad at y -90 it sweeps from -150 to -30.
  move->from = {pad.x, pad.y - 60, 0};
  move->to = {pad.x, pad.y + 60, 0};
  move->duration = 1.2f;
  move->style = sv::UITweener::Style::PingPong;
  auto* pulse = hand->AddComponent<sv::TweenScale>();
  pulse->from = sv::Vector3::one();
  pulse->to = sv::Vector3(1.3f, 1.3f, 1);
  // Growing and shrinking take 0.6 s each, so one pulse fits one 1.2 s sweep.
  pulse->duration = 0.6f;
  pulse->style = sv::UITweener::Style::PingPong;
  // The hand is not made by `Group`, so it has to be hidden here.
  hand->SetActive(false);
  return hand;
}

// The last panel: its title, the one-time reward and the button that leaves the tutorial.
sv::GameObject* EndPanel(DialogGame& g, sv::Transform* hud, UIPlaying* screen) {
  sv::GameObject* end = Hint("tutorialsEnd", hud, {0, 0}, "TUTORIAL COMPLETE!",
                             "You can pitch and bat. Your career starts now.", "CONTINUE",
                             screen, &UIPlaying::EndOfTutorialsDone);
  sv::Transform* t = end->transform();
  // The match dims behind the panel and takes no tap while it is up.
  Box("Backdrop", t, {0, 0}, 2400, 1400, sv::Color(0, 0, 0, 0.6f), -2)
      ->gameObject()->AddComponent<sv::UICollider>();
  // These names must match those `Hint` gives its pieces. Heights 266 and 260 keep the rim at 3
  // while making room for the reward.
  t->Find("Border")->gameObject()->GetComponent<sv::UISprite>()->SetHeight(266);
  t->Find("Background")->gameObject()->GetComponent<sv::UISprite>()->SetHeight(260);
  t->Find("Title")->SetLocalPosition({0, 100, 0});
  t->Find("Text")->SetLocalPosition({0, 50, 0});
  t->Find("Button")->SetLocalPosition({0, -95, 0});
  // The reward is a hidden group of its own inside the panel, so the panel can be shown without
  // it. At y -22 and 60 high it spans 8 to -52, between the text, which ends at 20, and the
  // button, which begins at -73.
  sv::GameObject* reward = sv::GameObject::Create("tutorialsEndReward", t);
  reward->transform()->SetLocalPosition({0, -22, 0});
  Box("Frame", reward->transform(), {0, 0}, 320, 60, sv::Color(1, 1, 1, 0.12f), 1);
  Text("Caption", reward->transform(), {0, 12}, 300, 16, "REWARD", 3, kGold);
  Text("Reward", reward->transform(), {0, -10}, 300, 20, "1 FREE DRAFT PICK", 3);
  reward->SetActive(false);
  g.tutorialsEndReward = reward;
  return end;
}

}  // namespace

void MatchScreenOverlays::TutorialHints(DialogGame& g, sv::Transform* hud, UIPlaying* screen) {
  g.tutorialsWarmUp = Hint("tutorialsWarmUp", hud, {0, 0}, "WARM UP",
                           "You bat first. Tap the screen just after the pitcher lets the ball go.",
                           "PLAY BALL", screen, &UIPlaying::WarmUpDone);
  // Clear of the scoreboard, the pause button and the batting box the ball comes to.
  g.tutorialsTapHit = Hint("tutorialsTapHit", hud, {60, 115}, "TAP NOW!",
                           "The pitch is almost here: swing!", "SWING", screen,
                           &UIPlaying::TapHitDone);
  g.tutorialsBatBall = Hint("tutorialsBatBall", hud, {0, 0}, "BAT AND BALL",
                            "Meet the ball with the bat: the better the timing, the harder the hit.",
                            "NEXT", screen, &UIPlaying::BatBallDone);
  g.tutorialsStrikeZone = Hint("tutorialsStrikeZone", hud, {0, 0}, "THE STRIKE ZONE",
                               "Pitches inside the box are strikes. Swing at those.", "GOT IT",
                               screen, &UIPlaying::StrikeZoneDone);
  g.tutorialsStrikeOpponent = Hint("tutorialsStrikeOpponent", hud, {0, 0}, "YOUR TURN TO PITCH",
                                   "Strike your opponent out!", "PITCH", screen,
                                   &UIPlaying::StrikeOpponentDone);
  // The pitch and aim hints point at their controls and have no button.
  g.tutorialsChosePitch = Group("tutorialsChosePitch", hud, {120, 60});
  Text("Text", g.tutorialsChosePitch->transform(), {0, 0}, 200, 22, "Choose a pitch  >>", 9, kGold);
  g.tutorialsChosePlace = Group("tutorialsChosePlace", hud, {-125, -40});
  Lines(g.tutorialsChosePlace->transform(), {0, 0}, 150, 70, 20, "<<  Drag to aim, let go to pitch");
  // This is the aim pad's centre; the hint above sits to its right, so its arrows point at the
  // pad.
  g.tutorialsPlaceHand = PlaceHand(hud, {-300, -90});
  g.tutorialsEnd = EndPanel(g, hud, screen);
}

void MatchScreenOverlays::HomeRunPanel(UIPlaying* screen, sv::Transform* hud) {
  sv::GameObject* panel = Group("homeRunPlayer", hud, {-300, -115});
  panel->AddComponent<sv::UIPanel>()->SetDepth(kHintDepth);
  sv::Transform* t = panel->transform();
  auto* player = panel->AddComponent<HomeRunPlayer>();
  Box("Background", t, {0, 0}, 230, 150, kPanel, 0);
  Text("Title", t, {0, 55}, 210, 22, "HOME RUN HITTER", 3, kGold);
  // Frame, backing and photo are 76x90, 70x84 and 66x80 at depths 1 to 3, so each shows as a thin
  // rim round the next.
  player->playerBg[0] = Box("playerBg", t, {-65, -15}, 76, 90, sv::Color(1, 1, 1, 0.6f), 1);
  player->playerBg[1] = Box("playerBg_bg", t, {-65, -15}, 70, 84, sv::Color(0.2f, 0.3f, 0.5f), 2);
  auto* photo = sv::GameObject::Create("playerTexture", t)->AddComponent<sv::UITexture>();
  photo->transform()->SetLocalPosition({-65, -15, 0});
  photo->SetDimensions(66, 80);
  photo->SetDepth(3);
  player->playerTexture = photo;
  player->name = Text("name", t, {40, 5}, 130, 20, "", 3);
  for (int k = 0; k < 5; ++k) {
    // The stars stand at x -5, 17, 39, 61 and 83, 6 apart edge to edge, and so lie nearly centred
    // under the name at 40.
    player->playerStar[k] = Box("star", t, {-5.0f + 22 * k, -30}, 16, 16, kGold, 3);
  }
  // The screen reaches the panel's pieces through this one component.
  screen->homeRunPlayer = player;
}

}  // namespace baseball
