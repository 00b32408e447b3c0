/*
 * Builds the pair pick scene in code: table, basket with its two flaps, four layouts of toys and
 * the canvas, all wired into one ObjectMatching component. The toys carry the tag, tween id and
 * names that ObjectMatching looks for, and the flaps carry the names the basket's clip animates,
 * so these strings must agree. Positions of flaps and resting toys are derived from the basket's
 * place and size. The layouts are built switched off, and ObjectMatching picks the one to show
 * when it starts.
 */
#include "hub/cardflip/PairPickScene.h"

#include <memory>
#include <string>
#include <vector>

#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/cardflip/ObjectMatching.h"
#include "hub/pairdrop/PairCanvas.h"
#include "hub/pairdrop/PairShuffle.h"
#include "hub/pairdrop/PairTable.h"
#include "hub/pairdrop/PairToys.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

using K = PairToys::Kind;
using sv::Vector3;

const PairTable::Look kLook{{0, 10.5f, -5}, {0, 0, 3.9f}, {0.2f, 0.22f, 0.3f}};
const PairTable::Top kTop{{0, 0, 6.4f}, 9.5f, 10.8f, {0.55f, 0.6f, 0.68f}};
// The basket stands in front of the table; its lid is two flaps hinged at its sides, each the
// resting place of one toy of a pair.
constexpr Vector3 kBasket{0, 0, -0.2f};
// The flaps, the floor collider and the toys' resting points are computed from this size, so a
// change here moves them together.
constexpr Vector3 kBasketSize{2.6f, 1.6f, 1.8f};
constexpr float kLidThickness = 0.1f;
constexpr float kPickSeconds = 0.5f;
const sv::Color kWicker{0.62f, 0.42f, 0.2f};
const sv::Color kLid{0.78f, 0.58f, 0.3f};

// Three columns by three rows of places on the table behind the basket.
constexpr float kColumns[] = {-2.6f, 0, 2.6f};
// Place p is column p % 3 and row p / 3: place 7 is column 1, row 2, at x 0 and z 9.2.
constexpr float kRows[] = {3.2f, 6.2f, 9.2f};

// Each layout has four different kinds, one for each pair ObjectMatching counts. A fifth kind
// would leave toys over at the win, and fewer than four would make the win unreachable.
const std::vector<std::vector<K>>& Layouts() {
  static const std::vector<std::vector<K>> layouts{
      {K::Ball, K::Cube, K::Can, K::Tower},
      {K::Pill, K::Coin, K::Snowman, K::Mushroom},
      {K::Bar, K::Dumbbell, K::Ball, K::Snowman},
      {K::Mushroom, K::Tower, K::Coin, K::Cube},
  };
  return layouts;
}

// A flap hinged at the basket's side (`side` -1 left, 1 right); the hinge is the flap's origin.
sv::GameObject& Flap(const char* name, float side, sv::Transform& basket) {
  sv::GameObject& flap = *sv::GameObject::Create(name, &basket);
  // For the left flap the hinge is at x -1.3 and the board's centre 0.65 to the right of it, so
  // the board reaches from the basket's side to its middle. The right flap mirrors this.
  flap.transform()->SetLocalPosition({side * kBasketSize.x / 2, kLidThickness / 2, 0});
  const Vector3 size{kBasketSize.x / 2, kLidThickness, kBasketSize.z};
  auto& lid = *flap.AddComponent<sv::BoxCollider>();
  lid.SetSize(size);
  lid.SetCenter({-side * size.x / 2, 0, 0});
  PairTable::Piece(sv::PrimitiveType::Cube, "Board", *flap.transform(), {-side * size.x / 2, 0, 0},
                   size - Vector3(0.04f, 0, 0.04f), kLid);
  return flap;
}

// Both flaps swing down into the basket and back up again within the second a pair takes to go.
std::shared_ptr<const sv::AnimatorController> BasketAnimation() {
  static const auto controller = [] {
    auto clip = std::make_shared<sv::AnimationClip>("Open");
    // The flaps extend from their hinges in opposite directions, so they need opposite turns to
    // swing down. The paths are the names given to the flaps under the basket.
    for (const auto& [path, sign] :
         {std::pair{"LeftPlace", 1.0f}, std::pair{"RightPlace", -1.0f}}) {
      // The flaps are level again at 0.95 s, just before MatchRecall makes the colliders solid at
      // 1 s.
      clip->SetRotationKeys(path, {{0, {0, 0, 0}},
                                   {0.25f, {0, 0, -95 * sign}},
                                   {0.7f, {0, 0, -95 * sign}},
                                   {0.95f, {0, 0, 0}}});
    }
    auto made = std::make_shared<sv::AnimatorController>("Basket");
    made->AddParameter("Go", sv::AnimatorParameterType::Trigger);
    made->AddState("Shut", 1, true);
    made->AddState("Open", clip);
    // The trigger starts the swing, and the end of the clip leads back to Shut, ready for the next
    // pair.
    made->AddTransition("Shut", "Open").If("Go").Duration(0);
    made->AddTransition("Open", "Shut").ExitTime(1).Duration(0);
    return std::shared_ptr<const sv::AnimatorController>(made);
  }();
  return controller;
}

void Basket(ObjectMatching& game) {
  sv::GameObject& basket = *sv::GameObject::Create("Basket");
  basket.transform()->SetPosition(kBasket);
  auto& floor = *basket.AddComponent<sv::BoxCollider>();
  floor.SetSize({kBasketSize.x, kLidThickness, kBasketSize.z});
  PairTable::Piece(sv::PrimitiveType::Cube, "Wicker", *basket.transform(),
                   {0, -kBasketSize.y / 2 - 0.02f, 0}, kBasketSize, kWicker);
  game.leftPlace = &Flap("LeftPlace", -1, *basket.transform());
  game.rightPlace = &Flap("RightPlace", 1, *basket.transform());
  auto& animator = *basket.AddComponent<sv::Animator>();
  animator.SetController(BasketAnimation());
  // The animator stays off until Matched switches it on for the first pair.
  animator.SetEnabled(false);
  game.Basket = &basket;
}

// A toy to pick: its "start" tween lifts it onto the flap of its side of the basket, the left
// one for the first of a pair and the right one for its twin.
void Item(K kind, int twin, Vector3 at, sv::Transform& layout) {
  // Twins get the same name from their kind, and that name is what Pick compares.
  sv::GameObject& item = *sv::GameObject::Create(PairToys::Name(kind), &layout);
  PairToys::Model(kind, *item.transform());
  item.SetTag(ObjectMatching::kItemTag);
  item.transform()->SetPosition(at);
  auto& box = *item.AddComponent<sv::BoxCollider>();
  box.SetSize(PairToys::Size(kind));
  // The box is raised by half its height because the toy's origin is at its base.
  box.SetCenter({0, PairToys::Size(kind).y / 2, 0});
  // Kinematic keeps the toy where it is placed or tweened until Matched releases it.
  item.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  auto& pick = *item.AddComponent<sv::TweenAnimation>();
  pick.type = sv::TweenAnimation::Type::Move;
  pick.id = ObjectMatching::kTween;
  const float side = twin == 0 ? -1.0f : 1.0f;
  // A quarter of the basket's width is the middle of a flap: x is -0.65 or 0.65, and y 0.1 is the
  // top of the lid. The side follows from twin, not from which toy is tapped first.
  pick.endValue = kBasket + Vector3(side * kBasketSize.x / 4, kLidThickness, 0);
  pick.duration = kPickSeconds;
  // The tween waits for Pick to start it by its id.
  pick.autoPlay = false;
}

void Layouts(ObjectMatching& game) {
  sv::Transform& all = *sv::GameObject::Create("Layouts")->transform();
  for (int i = 0; i < static_cast<int>(Layouts().size()); ++i) {
    sv::GameObject& root = *sv::GameObject::Create("Layout " + std::to_string(i + 1), &all);
    PairShuffle shuffle(static_cast<unsigned>(i));
    // Nine places for eight toys, so one place stays free in every layout.
    const std::vector<int> order = shuffle.Order(9);
    const auto& kinds = Layouts()[i];
    for (int k = 0; k < 2 * static_cast<int>(kinds.size()); ++k) {
      const int place = order[k];
      // Columns are 2.6 apart and rows 3, so with shifts of up to 0.4 each way neighbours keep at
      // least 1.8 between their centres across and 2.2 in depth.
      const Vector3 at{kColumns[place % 3] + shuffle.Between(-0.4f, 0.4f), 0,
                       kRows[place / 3] + shuffle.Between(-0.4f, 0.4f)};
      // Consecutive values of k form a pair: 4 and 5 are both kinds[2], as twin 0 and twin 1.
      Item(kinds[k / 2], k % 2, at, *root.transform());
    }
    root.SetActive(false);
    // The order of Levels is the layout order that LevelCount refers to.
    game.Levels.emplace_back(&root);
  }
}

// The chain's win panel carries this scene's own next button in place of the chain's.
void NextButton(ObjectMatching& game, const MainCanvasScript& canvas) {
  // The chain's button is found by its path in the panel and hidden; the new one goes under the
  // same parent, so it appears with the panel.
  sv::Transform* chainNext = canvas.LevelComplete->transform()->Find("Window/NextButton");
  chainNext->gameObject()->SetActive(false);
  CanvasKit::MakeButton(PairPickScene::kNextButton, *chainNext->parent(), "NEXT",
                        {0.2f, 0.68f, 0.32f}, {300, 80}, {0, 10}, game, "Next");
}

}  // namespace

void PairPickScene::Register() {
  sv::SceneManager::Register({kBuildIndex, kName, &PairPickScene::Build});
}

void PairPickScene::Build(sv::Scene&) {
  PairTable::Stage(kLook);
  PairTable::Table(kTop);
  sv::GameObject& manager = *sv::GameObject::Create("ObjectMatching");
  manager.AddComponent<sv::Haptics>();
  ObjectMatching& game = *manager.AddComponent<ObjectMatching>();
  // Next adds 2, so 14 leads back to build index 16, this scene.
  game.currentScene = kBuildIndex - 2;
  // Taps are off by default in ObjectMatching, so without this no toy could be picked.
  game.myBool = true;
  game.stars = &PairTable::Sparkle("Stars", kBasket + Vector3(0, 0.6f, 0), {1, 0.9f, 0.4f}, 60);
  Basket(game);
  Layouts(game);
  sv::Transform& hud = PairCanvas::Make();
  game.coinsText = &CoinCounter::Badge(hud, {0.5f, 1}, {185, -100});
  PairCanvas::Hint(hud, "Tap two matching toys");
  NextButton(game, ChainCanvas::Add(0));
}

}  // namespace hub
