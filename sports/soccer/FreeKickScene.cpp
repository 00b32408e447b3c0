/*
 * Builds the free-kick scene in code and enters it in the scene table and the chain. Build makes
 * the field, keeper, wall, manager, bottles and ball, then ties them together through their public
 * fields: the judge gets the ball, the manager its layouts, and the canvas gives kicker and
 * manager their texts. Those fields are set here, and the components do the rest once the scene
 * runs. Bottles come from FreeKickLayouts, one level object per layout.
 */
#include "sports/soccer/FreeKickScene.h"

#include <cmath>
#include <string>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/HandOffs.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureKit.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/DemoShoot.h"
#include "sports/soccer/Explode.h"
#include "sports/soccer/FootballManager.h"
#include "sports/soccer/FreeKickLayouts.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/KickRules.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/SoccerStage.h"
#include "sports/soccer/Wall.h"

namespace soccer {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

const Color kSky{0.45f, 0.68f, 0.92f};
// Shared by body, neck and shards, so the broken bottle matches the intact one.
const Color kGlass{0.15f, 0.65f, 0.3f};

// One bottle of a layout: the intact bottle (what the ball breaks) and its shards.
void MakeBottle(sv::Transform& level, int index, sv::Vector2 spot) {
  using Layouts = FreeKickLayouts;
  // An empty parent at the bottle's base holds stand, intact bottle and shards, so each of them is
  // placed relative to the spot.
  auto& place = *sv::GameObject::Create("Bottle" + std::to_string(index), &level);
  place.transform()->SetPosition({spot.x, spot.y, Layouts::kBottleDepth});
  // A raised bottle gets a stand reaching from its base to the grass. At height 1.4 the cylinder
  // is centred 0.7 below the base and scaled by 0.7, half its height, so it ends at 0.
  if (spot.y > 0) {
    CasualStage::Shape(PrimitiveType::Cylinder, "Stand", place.transform(), {0, -spot.y / 2, 0},
                       {0.06f, spot.y / 2, 0.06f}, {0.5f, 0.5f, 0.55f});
  }
  const float half = Layouts::kBottleHeight / 2;
  auto& bottle = CasualStage::Shape(PrimitiveType::Cylinder, "Intact", place.transform(),
                                    {0, half * 0.8f, 0},
                                    {Layouts::kBottleWidth, half * 0.8f, Layouts::kBottleWidth},
                                    kGlass);
  // A child of the body, so it goes when the body is hidden, and its numbers are in the body's
  // scale: 1.3 up is 1.3 x 0.32, about 0.42 above the body's centre.
  CasualStage::Shape(PrimitiveType::Cylinder, "Neck", bottle.transform(), {0, 1.3f, 0},
                     {0.4f, 0.3f, 0.4f}, kGlass);
  // A trigger lets the ball fly on through the bottle instead of bouncing off, and it is what
  // calls Explode's OnTriggerEnter.
  bottle.AddComponent<sv::BoxCollider>()->SetIsTrigger(true);
  // The shards are a sibling of the intact bottle, not its child: otherwise hiding the bottle
  // would hide them too.
  auto& shards = *sv::GameObject::Create("Shattered", place.transform());
  shards.transform()->SetLocalPosition({});
  for (int i = 0; i < 5; ++i) {
    // Steps of 1.3 radians spread five shards from 0 to 5.2, a little short of a full turn, on a
    // ring of radius 0.25. Their heights cycle through 0.1, 0.22 and 0.34.
    const float a = static_cast<float>(i) * 1.3f;
    CasualStage::Shape(PrimitiveType::Cube, "Shard", shards.transform(),
                       {0.25f * std::sin(a), 0.1f + 0.12f * static_cast<float>(i % 3),
                        0.25f * std::cos(a)},
                       {0.12f, 0.1f, 0.05f}, kGlass, {30.0f * i, 50.0f * i, 0});
  }
  shards.SetActive(false);
  bottle.AddComponent<Explode>()->Destructable = &shards;
}

// Keeps the order of the table, because the manager uses the stored level as an index into Levels.
// A layout added in the middle shifts the levels after it.
void MakeLevels(FootballManager& manager) {
  const auto& layouts = FreeKickLayouts::Levels();
  for (size_t i = 0; i < layouts.size(); ++i) {
    auto& level = *sv::GameObject::Create("Level" + std::to_string(i));
    for (size_t b = 0; b < layouts[i].size(); ++b) {
      MakeBottle(*level.transform(), static_cast<int>(b), layouts[i][b]);
    }
    manager.Levels.emplace_back(&level);
  }
}

// A dark badge on the top left, `left` from the screen's edge: a caption over a count.
sv::Text& Counter(sv::Transform& canvas, const std::string& name, const std::string& caption,
                  float left) {
  auto& badge = hub::CanvasKit::Box(name, canvas, {172, 120});
  // Anchor and pivot both sit in the top left corner, so `left` measures to the badge's own left
  // edge at any screen width.
  badge.SetAnchors({0, 1}, {0, 1});
  badge.SetPivot({0, 1});
  badge.SetAnchoredPosition({left, -104});
  hub::CanvasKit::Fill(badge, {0, 0, 0, 0.5f}, false);
  CasualStage::Hint(name + "Caption", *badge.transform(), caption, {168, 36}, {0, 36}, 19);
  return CasualStage::Hint(name + "Text", *badge.transform(), "", {160, 70}, {0, -16}, 60);
}

// The kicks and the bottles left on the top left, the coins on the top right, the hint above
// the ball (as in the shoot-out), clear of the banner.
void MakeCanvas(ShootAI& kicker, FootballManager& manager) {
  sv::Transform& canvas = CasualStage::Canvas();
  // The first badge ends at 16 + 172 = 188, so the second one at 194 leaves a gap of 6. A wider
  // badge needs both offsets changed.
  kicker.TargetBallsText = &Counter(canvas, "TargetBalls", "KICKS LEFT", 16);
  manager.bottlesText = &Counter(canvas, "Bottles", "BOTTLES LEFT", 194);
  kicker.TutorialText =
      CasualStage::Hint("TutorialText", canvas, "SWIPE UP TO KICK", {520, 44}, {0, -230}, 28)
          .gameObject();
  manager.coinsText = &hub::CoinCounter::Badge(canvas, {1, 1}, {-16, -104});
}

}  // namespace

// Scene and hand-off share kGame, and Build derives currentscene from it, so a new number moves
// all three together.
void FreeKickScene::Register() {
  sv::SceneManager::Register({kGame, kName, &FreeKickScene::Build});
  hub::HandOffs::Register(kGame, FootballManager::Instance, &FootballManager::next);
}

void FreeKickScene::Build(sv::Scene&) {
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(kGame);
  GoalDetermine& judge = SoccerStage::MakeKickingField({0, 1.7f, -23}, kSky);
  SoccerStage::MakeKeeper();
  SoccerStage::MakeWall();
  auto& manager = *sv::GameObject::Create("FootballManager")->AddComponent<FootballManager>();
  // Replaces the field's default of 3. `next` adds 2, so 9 - 1 + 2 leads to game 10.
  manager.currentscene = kGame - 1;
  MakeLevels(manager);
  ShootAI& kicker = SoccerStage::MakeBall(kSceneKicks);
  // The field and its judge are made before the ball, so the link is set here. Without it the
  // judge ignores every kick.
  judge._ball = kicker.transform();
  auto& turns = *sv::GameObject::Create("DemoShoot");
  turns.AddComponent<DemoShoot>()->_isWallKick = true;
  turns.AddComponent<AutoResetAfterShootFinish>();
  // Needs both kicker and manager, since it fills text fields of each.
  MakeCanvas(kicker, manager);
  // The manager switches this object on at the win, so the chain's own effect serves as the
  // level's.
  manager.parrticlework = chain.particlework;
  CasualStage::Celebration(chain, {0, 1.5f, 0.5f});
}

}  // namespace soccer
