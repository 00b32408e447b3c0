/*
 * Plays the pair drop as a player would, with a pointer on the screen, and gives the tests
 * shortcuts to its level, toys and panels. Enter() stores the layout and loads the scene; the
 * accessors go through static instances, so they are for use after it. PlayAllPairs() builds on
 * DropOnZone(), which picks a free place and hands over to Carry(), which in turn ends in
 * Settle(). Toys are looked up afresh on each call, because matched ones are destroyed.
 */
#include "tests/hub/pairdrop/PairDropFixture.h"

#include "hub/HandOffs.h"
#include "hub/MainCanvasScript.h"
#include "hub/pairdrop/DragObjectmatchpair.h"
#include "hub/pairdrop/GameControllermatchpair.h"
#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/PairDropLevels.h"
#include "hub/pairdrop/PairDropScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/services/AdsSystem.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

constexpr int kCarrySteps = 8;
// A limit, so that a toy that never comes to hang over its spot cannot keep Carry() looping.
constexpr int kNudges = 12;

}  // namespace

PairDropTest::PairDropTest() {
  PairDropScene::Register();
  // An empty scene for game 4, so that the hand-off has something to load.
  sv::SceneManager::Register({4, "NextGame", [](sv::Scene&) {}});
}

PairDropTest::~PairDropTest() { HandOffs::Unregister(GameManagermatchpair::kGame); }

void PairDropTest::Enter(int layout) {
  // Stored before the load, since the scene chooses its layout from this value.
  sv::Prefs::SetInt(GameManagermatchpair::kLevelsUnlocked, layout);
  t.LoadScene(PairDropScene::kBuildIndex);
  t.Step();
}

void PairDropTest::TapToStart() { ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "TapToStart")); }

GameManagermatchpair& PairDropTest::gm() const { return *GameManagermatchpair::gm; }

LevelHandlermatchpair& PairDropTest::handler() const { return *LevelHandlermatchpair::Instance; }

LevelHandlermatchpair::LevelManager& PairDropTest::level() const { return *handler().current(); }

std::vector<sv::GameObject*> PairDropTest::AllToys() const {
  std::vector<sv::GameObject*> toys;
  for (sv::Transform* child : level().levelNO->transform()->children()) {
    toys.push_back(child->gameObject());
  }
  return toys;
}

std::vector<sv::GameObject*> PairDropTest::Toys(const std::string& name) const {
  std::vector<sv::GameObject*> toys;
  for (sv::GameObject* toy : AllToys()) {
    if (toy->name() == name) toys.push_back(toy);
  }
  return toys;
}

sv::Vector2 PairDropTest::OnScreen(sv::Vector3 world) {
  const sv::Vector3 screen = sv::Camera::main()->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

// As a player does: waits until no pair is being carried off, lets the pointer take the toy
// most of the way, nudges it until the floating toy hangs over the spot, and lets go.
void PairDropTest::Carry(sv::GameObject& toy, sv::Vector3 to, bool settle) {
  // A pair being carried off puts up the blocker; a press made under it would not take the toy.
  t.StepUntil([] { return !sv::GameObject::Find("ClickBlocker"); }, 2);
  const sv::Vector3 from = toy.transform()->position();
  sv::Vector2 pointer = OnScreen(from);
  t.Press(pointer);
  // The target is projected at the toy's own height, so the path is a move along the ground as the
  // camera sees it.
  const sv::Vector2 path = OnScreen({to.x, from.y, to.z}) - pointer;
  for (int i = 1; i <= kCarrySteps; ++i)
    t.Drag(pointer + path * (static_cast<float>(i) / kCarrySteps));
  pointer = pointer + path;
  const sv::Vector3 over{to.x, DragObjectmatchpair::kCarryHeight, to.z};
  for (int nudge = 0; nudge < kNudges; ++nudge) {
    // The toy now floats at carry height, where the same pointer falls over another spot. If it
    // hangs 10 pixels left of the target, the pointer moves 10 to the right, until less than 2 are
    // missing.
    const sv::Vector2 miss = OnScreen(over) - OnScreen(toy.transform()->position());
    if (miss.magnitude() < 2) break;
    pointer = pointer + miss;
    t.Drag(pointer);
  }
  t.Release(pointer);
  if (settle) Settle(toy);
}

// Until the toy lies still, or has been carried off.
void PairDropTest::Settle(sv::GameObject& toy) {
  // The toy may be destroyed while frames run below, so it is watched through a reference that
  // turns false.
  const sv::Ref<sv::GameObject> dropped = &toy;
  // A toy just let go has hardly begun to fall, and its low speed would pass for lying still.
  t.StepSeconds(0.3f);
  t.StepUntil(
      [&dropped] {
        // The reference is tested first; the body of a destroyed toy must not be asked for its
        // speed.
        return !dropped || dropped->GetComponent<sv::Rigidbody>()->velocity().magnitude() < 0.05f;
      },
      3);
}

// Onto a marked place of the pad that no toy takes yet.
void PairDropTest::DropOnZone(sv::GameObject& toy, bool settle) {
  sv::Transform& zone = *sv::GameObject::Find(GameControllermatchpair::kDropZone)->transform();
  sv::Vector3 free = zone.position();
  for (sv::Transform* part : zone.children()) {
    if (part->gameObject()->name() != "Slot") continue;
    // Set before the check, so with all slots taken the last one is used, and with no slots the
    // zone's own position.
    free = part->position();
    if (!Near(free, toy)) break;
  }
  Carry(toy, free, settle);
}

bool PairDropTest::Near(sv::Vector3 place, const sv::GameObject& except) const {
  for (sv::GameObject* other : AllToys()) {
    sv::Vector3 gap = other->transform()->position() - place;
    // Height is left out, so a toy still in the air above a place counts as taking it.
    gap.y = 0;
    // The carried toy is passed over, or it would block the place it already lies on.
    if (other != &except && gap.magnitude() < 0.9f) return true;
  }
  return false;
}

void PairDropTest::PlayAllPairs() {
  for (PairToys::Kind kind : PairDropLevels::All().at(handler().levelsUnlocked).pairs) {
    const std::vector<sv::GameObject*> twins = Toys(PairToys::Name(kind));
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(twins.size(), 2u) << PairToys::Name(kind);
    DropOnZone(*twins[0]);
    DropOnZone(*twins[1]);
  }
}

void PairDropTest::RunOutOfTime() {
  // Time is cut to a sliver instead of zero, so the clock reaches its end by its own countdown.
  level().timeToDisplay = 0.05f;
  t.Step(6);
}

void PairDropTest::WatchVideo() {
  sv::SimulatedAdNetwork& network = *t.app().System<sv::AdsSystem>().network();
  t.StepUntil([&network] { return network.secondsLeft() <= 0; },
              sv::SimulatedAdNetwork::kRewardedSeconds + 1);
  // Frames for the reward to be acted on and for the scene it asks for to load.
  t.Step(2);
}

bool PairDropTest::WinShowing() const {
  return MainCanvasScript::instance->LevelComplete->activeSelf();
}

bool PairDropTest::FailShowing() const {
  return MainCanvasScript::instance->LevelFailed->activeSelf();
}

int PairDropTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace hub::test
