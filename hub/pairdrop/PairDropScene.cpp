/*
 * Assembles the pair drop in code: table, manager, toys of the levels, screen, drop zone and
 * collector. Register makes the scene known to the scene manager, and Build creates the objects
 * when it is loaded. The parts meet through shared values: object names choose a zone's role, the
 * tag marks what may be paired, the PassId says what matches, and a tween id shared by twins moves
 * both together. The carrying blocker made with the screen is handed to both zones.
 */
#include "hub/pairdrop/PairDropScene.h"

#include <memory>
#include <string>

#include "hub/ChainCanvas.h"
#include "hub/HandOffs.h"
#include "hub/pairdrop/DragObjectmatchpair.h"
#include "hub/pairdrop/GameControllermatchpair.h"
#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/LevelHandlermatchpair.h"
#include "hub/pairdrop/PairDropHud.h"
#include "hub/pairdrop/PairDropLevels.h"
#include "hub/pairdrop/PairTable.h"
#include "hub/pairdrop/PassId.h"
#include "hub/pairdrop/SoundManagermatchpair.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/services/Haptics.h"
#include "platform/tween/TweenAnimation.h"

namespace hub {
namespace {

using sv::Vector3;

const PairTable::Look kLook{{0, 12.5f, -1.5f}, {0, 0, 6.2f}, {0.16f, 0.2f, 0.3f}};
const PairTable::Top kTop{{0, 0, 6.5f}, 9.5f, 13.5f, {0.62f, 0.43f, 0.27f}};
// The drop zone near the player, and the collector hovering above it out of the pointer's reach
// (a carried item floats at height 1).
constexpr Vector3 kZone{0, 0, 2.4f};
constexpr Vector3 kPadSize{4.4f, 0.12f, 2.2f};
// Two marked places on the pad, one for each toy of a pair, so the second does not land on
// the first.
constexpr float kSlotX = 1.1f;
constexpr Vector3 kCollector{0, 3.6f, 2.4f};
// Centred at height 3.6 and 2 high, the collector fills heights 2.6 to 4.6, well clear of an item
// carried at 1.
constexpr Vector3 kCollectorSize{3.2f, 2.0f, 2.4f};
constexpr float kCarryAway = 0.45f;
const sv::Color kPad{0.1f, 0.75f, 0.8f};
const sv::Color kGlow{0.55f, 1.0f, 0.95f};
const sv::Color kStars{1.0f, 0.85f, 0.3f};

GameManagermatchpair& Manager() {
  sv::GameObject& object = *sv::GameObject::Create("GameManager");
  object.AddComponent<sv::Haptics>();
  auto& gm = *object.AddComponent<GameManagermatchpair>();
  // Next adds 2 to this number, which leads to the scene after kBuildIndex.
  gm.currentScene = PairDropScene::kBuildIndex - 1;
  auto& sounds = *object.AddComponent<SoundManagermatchpair>();
  sounds.soundsAudioSource = object.AddComponent<sv::AudioSource>();
  sounds.MergeSuccessSound = sv::AudioClip::Load("Sound/MatchPairMergeSuccess");
  sounds.MergeFailSound = sv::AudioClip::Load("Sound/MatchPairMergeFail");
  return gm;
}

// A toy of the level, ready to be dragged; its tween (named after it, as its twin's) carries it
// up into the collector once the pair is matched. The twins fly to two points side by side
// deep inside it, so they do not meet on the way.
void Item(PairToys::Kind kind, int twin, const PairDropLevels::Spot& spot, sv::Transform& layout) {
  sv::GameObject& item = PairToys::Make(kind, &layout);
  item.SetTag(GameControllermatchpair::kItemTag);
  const float scale = DragObjectmatchpair::kRestScale;
  item.transform()->SetLocalScale({scale, scale, scale});
  // The place has to be set before the drag component's Start, which records it as the spot a
  // refused item returns to.
  item.transform()->SetPosition({spot.x, 0.01f, spot.z});
  item.transform()->SetEulerAngles({0, spot.yaw, 0});
  // Toys stay upright until they have been in the drop zone, so a carried toy that brushes
  // another still lands flat.
  auto& body = *item.AddComponent<sv::Rigidbody>();
  body.SetDrag(3);
  body.SetAngularDrag(5);
  // Turning about the vertical stays free. The drop zone replaces these limits, freezing rotation
  // during contact and lifting the constraints when it ends.
  body.SetConstraints(sv::RigidbodyConstraints::FreezeRotationX |
                      sv::RigidbodyConstraints::FreezeRotationZ);
  // Continuous detection keeps a fast-moving toy from passing through something as thin as the
  // pad, which is 0.12 high.
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::Continuous);
  item.AddComponent<DragObjectmatchpair>();
  // Twins get the same id, and the 1 added keeps a kind of value 0 away from 0, which means an
  // empty slot.
  item.AddComponent<PassId>()->id = kind + 1;
  auto& carry = *item.AddComponent<sv::TweenAnimation>();
  carry.type = sv::TweenAnimation::Type::Move;
  carry.id = item.name();
  // A quarter of the width 3.2 is 0.8, so the twins end at x -0.8 and 0.8, inside the collector's
  // reach of 1.6 to either side.
  const float side = twin == 0 ? -kCollectorSize.x / 4 : kCollectorSize.x / 4;
  carry.endValue = kCollector + Vector3(side, 0, 0);
  carry.duration = kCarryAway;
  carry.ease = sv::Ease::InQuad;
  // The tween waits until Match plays it by its id.
  carry.autoPlay = false;
}

LevelHandlermatchpair& Levels() {
  auto& handler = *sv::GameObject::Create("LevelHandler")->AddComponent<LevelHandlermatchpair>();
  sv::Transform& all = *sv::GameObject::Create("Levels")->transform();
  const auto& levels = PairDropLevels::All();
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    sv::GameObject& layout = *sv::GameObject::Create("Level " + std::to_string(i + 1), &all);
    const auto spots = PairDropLevels::Spots(i);
    for (size_t k = 0; k < spots.size(); ++k) {
      // Spots come in twos: for k = 4 and 5, k / 2 picks pair 2, and k % 2 gives twin 0 and twin
      // 1.
      Item(levels[i].pairs[k / 2], static_cast<int>(k % 2), spots[k], *layout.transform());
    }
    // Layouts are built hidden; the handler shows the one the player has reached.
    layout.SetActive(false);
    // The counter starts at the number of pairs, not toys, because Match takes off one per pair.
    handler.levels.push_back(
        {&layout, levels[i].seconds, static_cast<int>(levels[i].pairs.size())});
  }
  return handler;
}

// The zone's run after a match: its rim pulses, the far wall turns solid, and the hint goes.
std::shared_ptr<const sv::AnimatorController> ZoneAnimation() {
  // The controller is built on the first call and shared by later loads of the scene.
  static const auto controller = [] {
    auto clip = std::make_shared<sv::AnimationClip>("Go");
    clip->SetScaleKeys("Rim", {{0, {1, 1, 1}}, {0.25f, {1.12f, 1, 1.15f}}, {0.5f, {1, 1, 1}}});
    // The events call the zone's methods by name, so these texts must match its method table. The
    // last one falls on the final key at 0.5 s.
    clip->AddEvent(0.02f, "UpwallOn").AddEvent(0.45f, "EnableCollider").AddEvent(0.5f, "stopAnim");
    auto made = std::make_shared<sv::AnimatorController>("DropZone");
    made->AddParameter("Go", sv::AnimatorParameterType::Trigger);
    made->AddState("Idle", 1, true);
    made->AddState("Go", clip);
    // The trigger enters the run with no blend, and the exit time of 1 lets it play through once
    // before going back to idle.
    made->AddTransition("Idle", "Go").If("Go").Duration(0);
    made->AddTransition("Go", "Idle").ExitTime(1).Duration(0);
    return std::shared_ptr<const sv::AnimatorController>(made);
  }();
  return controller;
}

sv::GameObject& Hint(sv::Transform& zone) {
  sv::GameObject& hint = *sv::GameObject::Create("ImgRun", &zone);
  // The text lies at height 0.14, just above the pad's top at 0.12 so the two surfaces do not
  // coincide, and 0.25 in from the edge nearest the player.
  hint.transform()->SetLocalPosition({0, kPadSize.y + 0.02f, -kPadSize.z / 2 + 0.25f});
  hint.transform()->SetLocalEulerAngles({90, 0, 0});
  auto& text = *hint.AddComponent<sv::TextMesh>();
  text.text = "DROP A PAIR HERE";
  text.characterSize = 0.035f;
  text.fontSize = 64;
  text.bold = true;
  text.color = {0.05f, 0.3f, 0.35f};
  text.anchorX = text.alignment = sv::ScreenDraw::HAlign::Center;
  text.anchorY = sv::ScreenDraw::VAlign::Middle;
  return hint;
}

void DropZone(sv::GameObject& carrying) {
  sv::GameObject& zone = *sv::GameObject::Create(GameControllermatchpair::kDropZone);
  zone.transform()->SetPosition(kZone);
  auto& pad = *zone.AddComponent<sv::BoxCollider>();
  pad.SetSize(kPadSize);
  // Raising the centre by half the height puts the underside at the zone's own level and the top
  // at 0.12.
  pad.SetCenter({0, kPadSize.y / 2, 0});
  sv::Transform& base = *zone.transform();
  const auto cube = sv::PrimitiveType::Cube;
  // The rim is 0.15 wider than the pad on each side and its top is at 0.09, below the pad's 0.12,
  // so it shows as a border around it.
  PairTable::Piece(cube, "Rim", base, {0, kPadSize.y / 2 - 0.02f, 0},
                   kPadSize + Vector3(0.3f, -0.02f, 0.3f), kGlow);
  PairTable::Piece(cube, "Pad", base, {0, kPadSize.y / 2, 0}, kPadSize, kPad);
  for (float x : {-kSlotX, kSlotX}) {
    PairTable::Piece(sv::PrimitiveType::Cylinder, "Slot", base, {x, kPadSize.y, 0},
                     {1.6f, 0.01f, 1.6f}, kGlow);
  }
  // A guard behind the collector, above anything carried, that turns solid with the first
  // match so a pair flying up does not overshoot it.
  sv::GameObject& wall = *sv::GameObject::Create("UpWall", &base);
  // In world space the guard is centred at z 3.9 and is 0.2 thick, so its front at 3.8 stands 0.2
  // behind the collector's back face at 3.6.
  wall.transform()->SetLocalPosition({0, kCollector.y, kCollectorSize.z / 2 + 0.3f});
  auto& guard = *wall.AddComponent<sv::BoxCollider>();
  guard.SetSize({kCollectorSize.x, kCollectorSize.y, 0.2f});
  // The guard lets things through until the clip's UpwallOn event enables it.
  guard.SetEnabled(false);
  // The pointer must reach the toys behind the guard.
  wall.SetLayer(sv::Physics::kIgnoreRaycastLayer);

  auto& controller = *zone.AddComponent<GameControllermatchpair>();
  auto& animator = *zone.AddComponent<sv::Animator>();
  animator.SetController(ZoneAnimation());
  controller.imgMove = &animator;
  controller.boxCollider = &pad;
  controller.UpWall = &wall;
  controller.ImgRun = &Hint(base);
  controller.ClickBlocker = &carrying;
  const float dx = kPadSize.x / 2;
  const float dz = kPadSize.z / 2;
  const Vector3 corners[5] = {
      {0, 0.3f, 0}, {-dx, 0.3f, -dz}, {dx, 0.3f, -dz}, {-dx, 0.3f, dz}, {dx, 0.3f, dz}};
  // Pointers to the five fields let one loop fill them: the pad's centre first, then its four
  // corners.
  sv::Ref<sv::ParticleSystem>* stars[5] = {&controller.StarParticle_1, &controller.StarParticle_2,
                                           &controller.StarParticle_3, &controller.StarParticle_4,
                                           &controller.StarParticle_5};
  for (int i = 0; i < 5; ++i) {
    *stars[i] = &PairTable::Sparkle("StarParticle_" + std::to_string(i + 1), kZone + corners[i],
                                    kStars, 24);
  }
}

void Collector(sv::GameObject& carrying) {
  sv::GameObject& collector = *sv::GameObject::Create(GameControllermatchpair::kCollector);
  collector.transform()->SetPosition(kCollector);
  // It hangs between the camera and the drop zone: the pointer reaches through it.
  collector.SetLayer(sv::Physics::kIgnoreRaycastLayer);
  collector.AddComponent<sv::BoxCollider>()->SetSize(kCollectorSize);
  // This second controller gets just the blocker, which it hides on an arrival; the drop zone's
  // controller shows the same one after a match.
  collector.AddComponent<GameControllermatchpair>()->ClickBlocker = &carrying;
}

sv::GameObject& Confetti() {
  sv::ParticleSystem& burst =
      PairTable::Sparkle("Confatii", {0, 2.5f, 6}, {1.0f, 0.45f, 0.7f}, 160);
  // Together with starting inactive, this makes the burst play when DelayForWin activates the
  // object.
  burst.playOnAwake = true;
  burst.startSpeed = 7;
  burst.startLifetime = 1.8f;
  burst.gameObject()->SetActive(false);
  return *burst.gameObject();
}

}  // namespace

void PairDropScene::Register() {
  sv::SceneManager::Register({kBuildIndex, kName, &PairDropScene::Build});
  // The hand-off for this game number runs Next on the manager, so progress is stored before the
  // next scene loads.
  HandOffs::Register(GameManagermatchpair::kGame, GameManagermatchpair::gm,
                     &GameManagermatchpair::Next);
}

void PairDropScene::Build(sv::Scene&) {
  PairTable::Stage(kLook);
  PairTable::Table(kTop);
  GameManagermatchpair& gm = Manager();
  gm.Confatii = &Confetti();
  LevelHandlermatchpair& handler = Levels();
  // The screen needs the manager and the handler to exist, as it fills in their fields, and the
  // zones below need the blocker it returns.
  sv::GameObject& carrying = PairDropHud::Build(gm, handler);
  DropZone(carrying);
  Collector(carrying);
  ChainCanvas::Add(GameManagermatchpair::kGame);
}

}  // namespace hub
