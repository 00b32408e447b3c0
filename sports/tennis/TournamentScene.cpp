/*
 * Builds two scenes in code: the result screen, with its stage, bracket and cups, and the bonus
 * round, which is the ordinary court with a few changes on top. The Make functions create the
 * objects and store pointers to them in the fields of DanceScene or TennisGameManager, which work
 * with them afterwards. Where those fields are lists, the order of creation is the order of the
 * entries. Register has to run before either scene can be loaded by name.
 */
#include "sports/tennis/TournamentScene.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/tennis/Cup.h"
#include "sports/tennis/DanceScene.h"
#include "sports/tennis/DanceSetup.h"
#include "sports/tennis/TennisCourtScene.h"
#include "sports/tennis/TennisDances.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/LoadCharacters.h"

namespace tennis {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;

const Color kPanel{0.05f, 0.07f, 0.14f, 0.92f};

// A place on the stage for a figure copied from the court's templates, whose bodies face the
// far end of the court (the player's) or the near end (the opponent's): both turn to the camera.
sv::Transform& Spot(const char* name, const sv::Vector3& at, float yaw) {
  sv::Transform& spot = *sv::GameObject::Create(name)->transform();
  spot.SetPosition(at);
  spot.SetEulerAngles({0, yaw, 0});
  return spot;
}

void MakeStage(DanceScene& screen) {
  CasualStage::View({0, 1.4f, -4.6f}, {0, 1, 0}, 50, {0.35f, 0.55f, 0.85f});
  CasualStage::Shape(sv::PrimitiveType::Cube, "Stage", nullptr, {0, -0.1f, 0}, {6, 0.2f, 4},
                     {0.85f, 0.8f, 0.7f});
  auto& setup = *sv::GameObject::Create("DanceSetup")->AddComponent<DanceSetup>();
  setup.playerPosition = &Spot("PlayerPosition", {-0.65f, 0, 0}, 180);
  setup.opponentPosition = &Spot("OpponentPosition", {0.65f, 0, 0}, 0);
  setup.danceController = TennisDances::Controller();
  setup.screen = &screen;
}

// A picture slot of the bracket with its caption.
sv::Image& Slot(const std::string& name, sv::Transform& parent, sv::Vector2 at) {
  auto& box = CanvasKit::Box(name, parent, {96, 96}, at);
  sv::Image& picture = CanvasKit::Fill(box, {0.2f, 0.22f, 0.3f, 1}, false);
  CanvasKit::Label(CanvasKit::Cover("caption", *box.transform()), "?", 24, Color::white());
  return picture;
}

// A bare position on the bracket, given no picture or caption of its own.
sv::RectTransform& Stop(const std::string& name, sv::Transform& parent, sv::Vector2 at) {
  return CanvasKit::Box(name, parent, {10, 10}, at);
}

// The first round on the left, the final in the middle, the champion's place on the right.
void MakeBracket(sv::Transform& panel, DanceScene& screen) {
  auto& group = CanvasKit::Cover("Bracket", panel);
  screen.tournamentGroup = group.gameObject()->AddComponent<sv::CanvasGroup>();
  sv::Transform& at = *group.transform();
  screen.tournamentTitle = &CasualStage::Hint("TournamentTitle", at, "", {460, 60}, {0, 250}, 44);
  screen.tournamentSmallLabel = &CasualStage::Hint("TournamentNumber", at, "", {460, 36}, {0, 205}, 26);
  // Each middle slot sits halfway between the two left slots that feed it: 120 and 10 give 65,
  // -110 and -220 give -165.
  const sv::Vector2 places[] = {{-170, 120}, {-170, 10}, {-170, -110}, {-170, -220}, {10, 65}, {10, -165}};
  for (int slot = 0; slot < 6; ++slot) {
    // An image's index is its slot number, so reordering `places` moves the pictures rather than
    // renumbering them.
    screen.images.push_back(&Slot("Slot" + std::to_string(slot), at, places[slot]));
  }
  // Listed in the order of progress through the tournament; the champion's stop has no picture
  // slot beside it.
  screen.targets = {&Stop("RoundOne", at, {-100, 65}), &Stop("Final", at, {80, 65}),
                    &Stop("Champion", at, {180, -50})};
  // Starts exactly on the RoundOne stop; moving that stop means changing this position too.
  auto& marker = CanvasKit::Box("PlayerIndicator", at, {40, 40}, {-100, 65});
  CanvasKit::Fill(marker, {0.95f, 0.75f, 0.2f, 1}, false);
  screen.playerIndicator = &marker;
  CasualStage::Hint("TapHint", at, "TAP TO PLAY THE NEXT MATCH", {460, 36}, {0, -300}, 24);
}

void MakeCups(sv::Transform& canvas, DanceScene& screen) {
  auto& group = CanvasKit::Box("Cups", canvas, {500, 700}, {0, -20});
  auto& cups = *group.gameObject()->AddComponent<sv::CanvasGroup>();
  // Zero alpha hides the cups while their object stays active, so the Cup component on it can
  // still run.
  cups.alpha = 0;
  screen.cupGroup = &cups;
  auto& cup = *group.gameObject()->AddComponent<Cup>();
  const Color metals[] = {{0.8f, 0.5f, 0.2f, 1}, {0.8f, 0.8f, 0.85f, 1}, {1, 0.8f, 0.2f, 1}};
  const char* names[] = {"BRONZE CUP", "SILVER CUP", "GOLD CUP"};
  for (int i = 0; i < 3; ++i) {
    // All three boxes share one position, so they cover each other unless just one of them is
    // active.
    auto& box = CanvasKit::Box(names[i], *group.transform(), {200, 240}, {0, 60});
    CanvasKit::Fill(box, metals[i], false);
    CanvasKit::Label(CanvasKit::Cover("caption", *box.transform()), names[i], 28, {0.1f, 0.1f, 0.1f, 1});
    // Stored from bronze to gold, so index 0 is bronze and index 2 is gold.
    cup.cups.push_back(box.gameObject());
  }
  // The button hangs on the canvas, not in the cup group, so the group's alpha does not fade it.
  // Its action is given as the text "LoadBonus", which has to match the name the screen answers
  // to; the compiler does not check it.
  screen.bonusButton = CanvasKit::MakeButton("BonusButton", canvas, "BONUS ROUND", {0.2f, 0.65f, 0.3f, 1},
                                             {320, 90}, {0, -220}, screen, "LoadBonus")
                           .gameObject();
}

void MakeBonusCanvas(TennisGameManager& manager) {
  sv::Transform& canvas = CasualStage::Canvas();
  manager.diamondsLabel = &CasualStage::Hint("DiamondsLabel", canvas, "0", {160, 70}, {180, 360}, 60);
  // Parented to the number, so the caption moves and hides together with it.
  CasualStage::Hint("DiamondsCaption", *manager.diamondsLabel->transform(), "DIAMONDS", {160, 30},
                    {0, -45}, 24);
  auto& popup = CanvasKit::Box("BonusPopup", canvas, {420, 280}, {0, 60});
  CanvasKit::Fill(popup, kPanel, false);
  CasualStage::Hint("BonusTitle", *popup.transform(), "BONUS ROUND", {400, 50}, {0, 90}, 40);
  manager.bonuspopupLabel =
      &CasualStage::Hint("BonusPopupLabel", *popup.transform(), "+0", {400, 110}, {0, 0}, 100);
  manager.bonuspopupLabel->SetColor({0.55f, 0.85f, 1, 1});
  CasualStage::Hint("BonusCaption", *popup.transform(), "DIAMONDS", {400, 40}, {0, -90}, 32);
  manager.bonuspopup = popup.gameObject();
  // Starts hidden, since the court is played first; the manager holds both the popup and its label
  // and can fill in the amount before showing it.
  popup.gameObject()->SetActive(false);
}

void MakeCanvas(DanceScene& screen) {
  sv::Transform& canvas = CasualStage::Canvas();
  screen.title = &CasualStage::Hint("Title", canvas, "", {680, 100}, {0, 380}, 64);
  screen.score = &CasualStage::Hint("Score", canvas, "", {500, 50}, {0, 310}, 36);
  screen.bar = &CasualStage::Gauge("Bar", canvas, {400, 24}, {0, -420}, 1,
                                   sv::Slider::Direction::LeftToRight, {0.95f, 0.75f, 0.2f, 1});
  // Has the same size and position as the cups box, so the bracket and the cups occupy one area of
  // the screen.
  auto& panel = CanvasKit::Box("TournamentInfo", canvas, {500, 700}, {0, -20});
  CanvasKit::Fill(panel, kPanel, true);
  screen.tournamentInfo = panel.gameObject();
  MakeBracket(*panel.transform(), screen);
  // Beside the panel rather than in it, so the cup is chosen as the screen opens, from the
  // tournaments counted before this match.
  MakeCups(canvas, screen);
}

}  // namespace

void TournamentScene::Register() {
  // The stage shows copies of the court's figures, so their templates are registered along with
  // the screen.
  TennisCourtScene::RegisterFigures();
  sv::SceneManager::Register({-1, DanceScene::kSceneName, &TournamentScene::Build});
  sv::SceneManager::Register({-1, DanceScene::kBonusScene, &TournamentScene::BuildBonus});
}

void TournamentScene::Build(sv::Scene&) {
  auto& screen = *sv::GameObject::Create("DanceScene")->AddComponent<DanceScene>();
  // Makes the court the scene that follows, so play alternates between matches and this screen.
  screen.nextScene = TennisCourtScene::kName;
  screen.tournamentNames = {{"SPRING OPEN", {0.5f, 0.9f, 0.5f, 1}},
                            {"SUMMER SLAM", {1, 0.8f, 0.3f, 1}},
                            {"AUTUMN MASTERS", {1, 0.55f, 0.3f, 1}},
                            {"WINTER CUP", {0.6f, 0.8f, 1, 1}}};
  MakeStage(screen);
  MakeCanvas(screen);
}

// The court with a target on the opponent: every return that breaks it pays a diamond. The
// diamonds won show at the top as they come, and the pay-out over the court at the end.
void TournamentScene::BuildBonus(sv::Scene& scene) {
  // The court comes first because the lookups below search by name for objects it creates;
  // renaming either object there means changing the name here.
  TennisCourtScene::Build(scene);
  auto& manager = *sv::GameObject::Find("TennisGameManager")->GetComponent<TennisGameManager>();
  // TennisPlayer reads this flag as well: with it set, a strong serve pays no diamond and the
  // racket can break.
  manager.bonus = true;
  MakeBonusCanvas(manager);
  // Swaps the opponent by changing the loader's setting, so the court's own build stays the same
  // for both kinds of match.
  sv::GameObject::Find("LoadCharacters")->GetComponent<LoadCharacters>()->opponentPrefab =
      LoadCharacters::kBonusOpponentPrefab;
}

}  // namespace tennis
