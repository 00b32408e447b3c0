/*
 * Builds the batting challenge's screen in code and stores the labels and objects it makes in the
 * fields of the challenge, the dialog and the playing screen, which own no layout themselves.
 * Build runs four steps, each adding panel groups under the same root. What lies above what
 * follows from the groups' depths, not from the order of the steps: the swing area is lowest at 5,
 * the bar is at 10 and the start and end panels are on top at 20. Groups that must wait for their
 * moment are made inactive, except the home-run ring, which is active but faded out.
 */
#include "baseball/play/ChallengeHud.h"

#include <string>

#include "baseball/play/DialogChallenge.h"
#include "baseball/play/HitChallenge.h"
#include "baseball/play/UIPlayingChallenge.h"
#include "baseball/screen/ScreenParts.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/TweenScale.h"
#include "platform/ui2d/UIAnchor.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIPanel.h"

namespace baseball {
namespace {

using parts::Box;
using parts::Text;

const sv::Color kPanel(0.06f, 0.13f, 0.28f, 0.85f);
const sv::Color kGold(0.98f, 0.78f, 0.25f);

// Each group carries its own panel, so one depth number places the whole group against the others.
sv::Transform* Group(const std::string& name, sv::Transform& parent, int depth, bool shown = true) {
  sv::GameObject* go = sv::GameObject::Create(name, &parent);
  go->AddComponent<sv::UIPanel>()->SetDepth(depth);
  go->SetActive(shown);
  return go->transform();
}

// A group held at a fraction of the screen's height from its top or bottom edge, so that it
// keeps clear of the chain's level badge, result panel and banner in a wide or a tall window.
sv::Transform* Anchored(const std::string& name, sv::Transform& parent, int depth, sv::UIPivot side,
                        float fraction, bool shown = true) {
  sv::Transform* group = Group(name, parent, depth, shown);
  auto* anchor = group->gameObject()->AddComponent<sv::UIAnchor>();
  anchor->side = side;
  // The offset is a share of the screen and not units: -0.1 from the top edge comes to 48 units
  // down on the 480-high root.
  anchor->relativeOffset = {0, fraction};
  return group;
}

// Negative is downward and positive is upward, so each sign has to lead into the screen from the
// edge it is paired with.
constexpr float kBarFromTop = -0.1f;
constexpr float kEndFromBottom = 0.2f;

// A caption over its value, side by side along the top bar.
sv::UILabel* Counter(sv::Transform* bar, float x, const char* caption, const std::string& name) {
  Text(std::string(caption) + "Caption", bar, {x, -16}, 110, 14, caption, 3, kGold);
  return Text(name, bar, {x, -38}, 110, 24, "0", 3);
}

// The background spans -200 to 280 and the pause button -290 to -230, so the whole bar stays
// inside the 340 units either side of the middle. The counters stand 120 apart and are 110 wide,
// which leaves 10 between neighbours.
void Bar(sv::Transform& root, HitChallenge& challenge, DialogChallenge& dialog) {
  sv::Transform* bar = Anchored("ChallengeBar", root, 10, sv::UIPivot::Top, kBarFromTop);
  Box("BarBackground", bar, {40, -28}, 480, 56, kPanel, 1);
  // The handler keeps a reference to the challenge, so the challenge has to live as long as the
  // button can be pressed.
  parts::Button("ButtonPause", bar, {-260, -28}, 60, 44, "II", 2,
                [&challenge] { challenge.ShowPause(); });
  dialog.labelScore = Counter(bar, -140, "SCORE", "labelScore");
  challenge.GameTargetTxt = Counter(bar, -20, "TARGET", "GameTargetTxt");
  challenge.CurrentTimeTxt = Counter(bar, 100, "BALL", "CurrentTimeTxt");
  dialog.labelRecordUp = Counter(bar, 220, "BEST", "labelRecordUp");
}

void Overlays(sv::Transform& root, HitChallenge& challenge, UIPlayingChallenge& screen) {
  // The meter hangs from the same fraction as the bar, so the two keep their distance in any
  // window: the bar's background ends 56 units down and the meter's begins at 70.
  sv::Transform* meter = Anchored("DisMeter", root, 12, sv::UIPivot::Top, kBarFromTop, false);
  Box("MeterBackground", meter, {0, -95}, 200, 50, kPanel, 1);
  challenge.DisMeter = meter->gameObject();
  challenge.DistanceBall = Text("DistanceBall", meter, {0, -95}, 190, 34, "0FT", 3);

  sv::Transform* ring = Group("BigRing", root, 14);
  Text("RingText", ring, {0, 60}, 420, 56, "HOME RUN!", 3, kGold);
  // Growth and fade share one duration, so the text is gone just as it reaches its full size.
  auto* grow = ring->gameObject()->AddComponent<sv::TweenScale>();
  grow->from = sv::Vector3(0.4f, 0.4f, 1);
  grow->to = sv::Vector3(1.4f, 1.4f, 1);
  grow->duration = 1.2f;
  auto* fade = ring->gameObject()->AddComponent<sv::TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 1.2f;
  // Out of sight until a home run restarts it.
  fade->Sample(1, true);
  // Both tweens start switched off so that building the screen does not play the effect; the
  // ring's object itself stays active and is hidden by its alpha alone.
  grow->SetEnabled(false);
  fade->SetEnabled(false);
  challenge.BigRing = ring->gameObject();

  sv::Transform* foul = Group("FoulPanel", root, 13, false);
  screen.FoulPanel = foul->gameObject();
  Text("FoulText", foul, {230, 60}, 220, 34, "FOUL", 3, sv::Color(1, 0.4f, 0.3f));
}

// The end panel's three figures side by side: a caption over each value.
sv::UILabel* Figure(sv::Transform* end, float x, const char* caption, const std::string& name) {
  Text(std::string(caption) + "Caption", end, {x, 14}, 130, 16, caption, 3, kGold);
  return Text(name, end, {x, -13}, 130, 26, "", 3);
}

// The start panel sits in the middle, the end panel under the chain's result panel: both stay
// within the 680 units wide that every window shows.
void Panels(sv::Transform& root, HitChallenge& challenge, DialogChallenge& dialog) {
  sv::Transform* start = Group("dialogStart", root, 20, false);
  Box("StartBackground", start, {0, 30}, 300, 130, kPanel, 1);
  Text("StartTitle", start, {0, 70}, 280, 24, "BATTING CHALLENGE", 3, kGold);
  challenge.TargetTxt = Text("TargetTxt", start, {0, 30}, 260, 22, "", 3);
  challenge.TimeTxt = Text("TimeTxt", start, {0, -5}, 260, 22, "", 3);
  dialog.dialogStart = start->gameObject();

  sv::Transform* end = Anchored("dialogEnd", root, 20, sv::UIPivot::Bottom, kEndFromBottom, false);
  Box("EndBackground", end, {0, 0}, 440, 70, kPanel, 1);
  dialog.labelScoreInEnd = Figure(end, -140, "SCORE", "labelScoreInEnd");
  dialog.labelRecordNum = Figure(end, 0, "BEST", "labelRecordNum");
  // Lies exactly on the BEST figure's value at (0, -13), so only one of the two can be read at a
  // time.
  dialog.labelNewRecord = Text("labelNewRecord", end, {0, -13}, 130, 20, "NEW RECORD!", 3, kGold);
  dialog.labelRewardNum = Figure(end, 140, "MONEY", "labelRewardNum");
  dialog.dialogEnd = end->gameObject();

  sv::Transform* hint = Group("TutorialText", root, 11);
  Text("HintText", hint, {0, -160}, 520, 24, "Tap anywhere to swing as the ball comes in", 3);
  challenge.TutorialText = hint->gameObject();
}

void Controls(sv::Transform& root, UIPlayingChallenge& screen) {
  sv::Transform* controls = Group("Controls", root, 5);
  // The sprite is fully transparent and serves to give the button its area; 2400 units is five
  // times the root's height, enough for very wide windows. It has to stay in the lowest group, or
  // it would cover the pause button.
  sv::UISprite* swing = Box("SwingArea", controls, {0, 0}, 2400, 2400, sv::Color(0, 0, 0, 0), 0);
  sv::GameObject& area = *swing->gameObject();
  area.AddComponent<sv::UICollider>();
  area.AddComponent<sv::UIButton>()->onClick.Subscribe(&area,
                                                       [&screen] { screen.HitOnChallenge(); });
}

}  // namespace

// Has to run before anything fills the labels. A second call would add a second set of groups and
// point the fields at the newer one.
void ChallengeHud::Build(sv::Transform& root, HitChallenge& challenge, UIPlayingChallenge& screen,
                         DialogChallenge& dialog) {
  Controls(root, screen);
  Bar(root, challenge, dialog);
  Overlays(root, challenge, screen);
  Panels(root, challenge, dialog);
}

}  // namespace baseball
