/*
 * Assembles the match's HUD under one object and returns its UIPlaying screen. Build adds the
 * screen first, because the helpers store their widgets in its DialogGame and the buttons need the
 * screen as their receiver. Each helper lays out one area; the parts that belong to one phase of
 * play start inactive. Route gives each button its id: 0 for the background, 1 to 5 for the
 * pitches and 7 for pause. Side areas are pinned to the window's edges, while the pitch zone sits
 * at a fixed place.
 */
#include "baseball/screen/MatchScreenBuilder.h"

#include "baseball/field/FieldingManager.h"
#include "baseball/foundation/ui/ButtonClickListener.h"
#include "baseball/foundation/ui/GameHelper.h"
#include "baseball/screen/ButtonDrag.h"
#include "baseball/screen/DialogTemplates.h"
#include "baseball/screen/MatchScreenOverlays.h"
#include "baseball/screen/ScreenParts.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIAnchor.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIPanel.h"

namespace baseball {
namespace {

using parts::Box;
using parts::Text;

const sv::Color kBoard(0.05f, 0.1f, 0.22f, 0.85f);
const sv::Color kGold(0.98f, 0.78f, 0.25f);

sv::GameObject* Group(const char* name, sv::Transform* parent, sv::Vector2 at) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go;
}

// A group held at a side or corner of the window: in the 16:9 window the screen is laid out
// for it sits where it always did; in a narrower or a portrait window it stays whole on
// screen instead of being cut at the side. `offset` is from that side, in UI units.
sv::GameObject* Pinned(const char* name, sv::Transform* parent, sv::UIPivot side,
                       sv::Vector2 offset) {
  sv::GameObject* go = Group(name, parent, {0, 0});
  auto* anchor = go->AddComponent<sv::UIAnchor>();
  anchor->side = side;
  anchor->pixelOffset = offset;
  return go;
}

// The listener component has to be on the button before the helper that sets it up with the id and
// the screen.
void Route(sv::GameObject* button, int id, UIPlaying* screen) {
  button->AddComponent<ButtonClickListener>();
  GameHelper::InitButtonClickListener(button, id, screen);
}

void Scoreboard(DialogGame& g, sv::Transform* hud) {
  // The offset goes to the board's centre: 132 less half of the 260 width leaves 2 units at the
  // left, and 47 less half of the 90 height leaves 2 at the top.
  sv::GameObject* board = Pinned("containerBoard", hud, sv::UIPivot::TopLeft, {132, -47});
  Box("Frame", board->transform(), {0, 0}, 260, 90, kBoard, 1);
  auto* s = board->AddComponent<ScoreBoard>();
  sv::Transform* at = board->transform();
  s->VTeamName = Text("VTeamName", at, {-55, 26}, 140, 18, "", 3);
  s->VTeamScore = Text("VTeamScore", at, {35, 26}, 36, 20, "", 3, kGold);
  s->HTeamName = Text("HTeamName", at, {-55, 2}, 140, 18, "", 3);
  s->HTeamScore = Text("HTeamScore", at, {35, 2}, 36, 20, "", 3, kGold);
  s->TopInningIndicator = Text("Top", at, {68, 26}, 16, 14, "^", 3, kGold)->gameObject();
  s->BottomInningIndicator = Text("Bottom", at, {68, 2}, 16, 14, "v", 3, kGold)->gameObject();
  s->Inning = Text("Inning", at, {103, 14}, 46, 18, "", 3);
  s->BallsAndStrikes = Text("BallsAndStrikes", at, {-100, -28}, 44, 18, "", 3);
  s->Outs = Text("Outs", at, {-30, -28}, 80, 16, "", 3);
  Text("PitchesCaption", at, {35, -28}, 30, 12, "P", 3, kGold);
  s->pitchesNum = Text("pitchesNum", at, {58, -28}, 30, 14, "", 3);
  // First base is on the right, second at the top, third on the left. The three arrays share one
  // index, so they must be reordered together.
  const sv::Vector2 bases[3] = {{117, -30}, {104, -18}, {91, -30}};
  const char* names[3] = {"FirstBaseActive", "SecondBaseActive", "ThirdBaseActive"};
  sv::Ref<sv::GameObject>* active[3] = {&s->FirstBaseActive, &s->SecondBaseActive,
                                        &s->ThirdBaseActive};
  for (int k = 0; k < 3; ++k) {
    // A faint base lies under the gold one, so the base can still be seen when the gold object is
    // hidden.
    Box("Base", at, bases[k], 10, 10, sv::Color(1, 1, 1, 0.3f), 2);
    *active[k] = Box(names[k], at, bases[k], 10, 10, kGold, 3)->gameObject();
  }
  g.containerBoard = board;
  g.scoreBoard = s;
}

void PitchControls(DialogGame& g, sv::Transform* hud, UIPlaying* screen) {
  sv::GameObject* buttons = Pinned("buttonPitch", hud, sv::UIPivot::Right, {-107, 60});
  // The buttons run down from 90 to -118 in steps of 52. An id is the index plus one, since 0
  // belongs to the background.
  for (int k = 0; k < 5; ++k) {
    sv::GameObject* b = parts::Button("Pitch" + std::to_string(k + 1), buttons->transform(),
                                      {0, 90.0f - 52 * k}, 170, 44, "", 5);
    Route(b, k + 1, screen);
    g.buttonPitch[k] = b;
    g.buttonPitchLabel[k] = b->transform()->Find("Label")->gameObject()->GetComponent<sv::UILabel>();
  }
  buttons->SetActive(false);
  g.pitchButtons = buttons;

  // The aim pad shows with its hint while the user aims.
  sv::GameObject* press = Pinned("spritePress", hud, sv::UIPivot::Left, {127, -90});
  Text("Hint", press->transform(), {0, 150}, 220, 18, "Touch the pad to aim", 3);
  // The pad's area is a sibling of its knob, so the knob keeps its own colour.
  sv::GameObject* pad = Group("Pad", press->transform(), {0, 0});
  auto* area = pad->AddComponent<sv::UICollider>();
  // Sized by hand to the same 180 by 256 as PadArea. Change both together, or the touch area stops
  // matching the picture.
  area->autoResize = false;
  area->size = {180, 256};
  Box("PadArea", pad->transform(), {0, 0}, 180, 256, sv::Color(1, 1, 1, 0.15f), 2);
  pad->AddComponent<ButtonDrag>()->screen = screen;
  g.moveInThrow = Box("moveInThrow", pad->transform(), {0, 0}, 40, 40, kGold, 3)->gameObject();
  press->SetActive(false);
  g.spritePress = press;

  // The zone itself stays active and its pieces are switched one by one. Box and ball exist twice,
  // for throwing and for hitting.
  sv::GameObject* zone = Group("Zone", hud, {0, -40});
  g.spriteBoxInThrow = Box("spriteBoxInThrow", zone->transform(), {0, 0}, 70, 100,
                           sv::Color(1, 1, 1, 0.25f), 2)->gameObject();
  g.spriteBall = Box("spriteBall", zone->transform(), {0, 24}, 16, 16, sv::Color(1, 0.3f, 0.25f), 4)->gameObject();
  g.spriteBoxInHit = Box("spriteBoxInHit", zone->transform(), {0, 0}, 80, 114,
                         sv::Color(1, 1, 1, 0.25f), 2)->gameObject();
  g.spriteBallHit = Box("spriteBallHit", zone->transform(), {0, 0}, 16, 16, sv::Color(1, 0.3f, 0.25f), 4)->gameObject();
  sv::GameObject* speed = Box("spriteSpeedBg", zone->transform(), {100, 0}, 130, 52, kBoard, 5)->gameObject();
  g.labelSpeed = Text("labelSpeed", speed->transform(), {0, 10}, 120, 20, "", 6, kGold);
  g.labelPitch = Text("labelPitch", speed->transform(), {0, -14}, 120, 16, "", 6);
  g.spriteSpeedBg = speed;

  // Circle, outline and hint hang under this one object, so hiding it hides them all.
  sv::GameObject* ring = Group("pitchAll", zone->transform(), {0, 0});
  g.spriteCircle = Box("spriteCircle", ring->transform(), {0, 0}, 90, 90, sv::Color(0.3f, 1, 0.4f, 0.35f), 6)->gameObject();
  auto* controller = ring->AddComponent<PitchController>();
  // The closing ring: a square outline of four bars.
  sv::GameObject* outline = Group("Ring", ring->transform(), {0, 0});
  // Each entry is a bar's centre, then its size. A bar 4 thick centred at 43 reaches 45, half of
  // 90, so at scale 1 the outline meets the edge of spriteCircle.
  const sv::Vector2 bars[4][2] = {{{0, 43}, {90, 4}}, {{0, -43}, {90, 4}}, {{43, 0}, {4, 90}},
                                  {{-43, 0}, {4, 90}}};
  for (const auto& bar : bars) {
    controller->ringParts.emplace_back(Box("Bar", outline->transform(), bar[0],
                                           static_cast<int>(bar[1].x),
                                           static_cast<int>(bar[1].y), sv::Color::white(), 7));
  }
  // The controller gets the outline apart from the circle, so scaling the ring leaves the circle
  // and the hint as they are.
  controller->ring = outline;
  // Under the ring, clear of the timing word ("GREAT!") that shows above it once it is tapped.
  Text("TapHint", ring->transform(), {0, -62}, 260, 18, "Tap when the rings meet", 8);
  g.pitchController = controller;
  g.pitchAll = ring;
  // These six start hidden. The speed box takes its two labels with it, so they need no entry.
  for (auto* object : {g.spriteBoxInThrow.get(), g.spriteBall.get(), g.spriteBoxInHit.get(),
                       g.spriteBallHit.get(), speed, ring}) {
    object->SetActive(false);
  }
}

// The map of the field a batted ball is played on, at the scale the markers are placed at.
void BaseMap(DialogGame& g, sv::Transform* hud) {
  sv::GameObject* map = Pinned("containerBase", hud, sv::UIPivot::Right, {-92, -150});
  // The children keep unscaled map units and shrink together: the field, 230 wide, shows about 143
  // wide. A marker placed by BaseRunMapPoint therefore needs no scaling of its own.
  map->transform()->SetLocalScale({0.62f, 0.62f, 1});
  sv::Transform* t = map->transform();
  Box("Field", t, {0, 5}, 230, 230, sv::Color(0.1f, 0.4f, 0.15f, 0.85f), 1);
  sv::UISprite* dirt = Box("Infield", t, UIPlaying::BaseRunMapPoint({12.5f, 0, 12.5f}), 107, 107,
                           sv::Color(0.62f, 0.45f, 0.3f, 0.9f), 2);
  // Turned by 45 degrees, the square becomes a diamond about 151 across, from a side of 107.
  dirt->transform()->SetLocalRotation(sv::Quaternion::Euler(0, 0, 45));
  const char* names[4] = {"spriteBatter", "spriteFirst", "spriteSecond", "spriteThird"};
  for (int k = 0; k < 4; ++k) {
    // Base and marker start at the same point, the marker on top. The label is the marker's child
    // and moves with it. Index 0, the batter, is red and the three runners are gold.
    const sv::Vector3 base = UIPlaying::BaseRunMapPoint(FieldingManager::RunnerBasePositions[k]);
    Box("Base", t, base, 16, 16, sv::Color(1, 1, 1, 0.8f), 3);
    sv::UISprite* marker = Box(names[k], t, base, 22, 22, k == 0 ? sv::Color(1, 0.35f, 0.3f) : kGold, 4);
    g.baseMarkers[k] = marker->gameObject();
    g.baseMarkerLabels[k] = Text("Label", marker->transform(), {0, -24}, 60, 20, "", 5);
  }
  map->SetActive(false);
  g.containerBase = map;
}

}  // namespace

// The returned screen is a component of the object made here, so the pointer is good just as long
// as that object lives.
UIPlaying* MatchScreenBuilder::Build(sv::Transform* root) {
  sv::GameObject* hudObject = sv::GameObject::Create("DialogGame", root);
  hudObject->AddComponent<sv::UIPanel>();
  sv::Transform* hud = hudObject->transform();
  auto* screen = hudObject->AddComponent<UIPlaying>();
  DialogGame& g = screen->dialogGame;
  // Large enough to cover the window around the HUD. Its depth of 0 is below that of the other
  // boxes and buttons made in these helpers.
  sv::GameObject* bg = Box("spriteBg", hud, {0, 0}, 2400, 1400, sv::Color(0, 0, 0, 0), 0)->gameObject();
  bg->AddComponent<sv::UICollider>();
  // A button that stays invisible when pressed: a tap anywhere else is a ring tap or a swing.
  auto* tap = bg->AddComponent<sv::UIButton>();
  tap->hover = tap->pressed = sv::Color(0, 0, 0, 0);
  Route(bg, 0, screen);
  g.spriteBg = bg;
  Scoreboard(g, hud);
  // The button hangs in a pinned group, so the anchor moves the group and the button keeps its own
  // position at the group's centre.
  sv::GameObject* pause = Pinned("containerPause", hud, sv::UIPivot::TopRight, {-57, -35});
  g.buttonPause = parts::Button("buttonPause", pause->transform(), {0, 0}, 90, 44, "PAUSE", 5);
  Route(g.buttonPause.get(), 7, screen);
  g.containerPause = pause;
  PitchControls(g, hud, screen);
  BaseMap(g, hud);
  MatchScreenOverlays::HomeRunPanel(screen, hud);
  MatchScreenOverlays::TutorialHints(g, hud, screen);
  screen->textRoot = Group("textRoot", hud, {0, 60})->transform();
  screen->popupsRoot = Group("popupsRoot", hud, {0, -20})->transform();
  // This hands over functions, so no dialog is made at this step.
  DialogTemplates::Assign(*screen);
  return screen;
}

}  // namespace baseball
