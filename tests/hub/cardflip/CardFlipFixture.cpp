/*
 * Drives the two tap-to-pair scenes with simulated taps so that tests can read the state that
 * results. The constructor registers the scenes, an Enter call stores the wanted layout and loads
 * one of them, and the other helpers look up objects in the shown layout, tap them and step time.
 * Entering a scene comes first, because the lookups go through the game's live instance and its
 * LevelCount.
 */
#include "tests/hub/cardflip/CardFlipFixture.h"

#include <algorithm>

#include "hub/HandOffs.h"
#include "hub/MainCanvasScript.h"
#include "hub/cardflip/CardFlipScene.h"
#include "hub/cardflip/PairPickScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"

namespace hub::test {

TapPairTest::TapPairTest() {
  CardFlipScene::Register();
  PairPickScene::Register();
  sv::SceneManager::Register({6, "NextGame", [](sv::Scene&) {}});
}

// Hand-offs are reached through static calls and not through a member of the fixture, so this
// game's entry has to be removed by hand.
TapPairTest::~TapPairTest() { HandOffs::Unregister(CardRotate::kGame); }

void TapPairTest::EnterCards(int layout) {
  // Stored before the load, so that the scene finds the layout when it starts.
  sv::Prefs::SetInt(CardRotate::kLayoutKey, layout);
  t.LoadScene(CardFlipScene::kBuildIndex);
  t.Step();
}

void TapPairTest::EnterPick(int layout) {
  sv::Prefs::SetInt(ObjectMatching::kLayoutKey, layout);
  t.LoadScene(PairPickScene::kBuildIndex);
  t.Step();
}

sv::GameObject& TapPairTest::cardLayout() const { return *cards().Cards.at(cards().LevelCount); }

sv::GameObject& TapPairTest::pickLayout() const { return *pick().Levels.at(pick().LevelCount); }

std::vector<sv::GameObject*> TapPairTest::Named(const sv::GameObject& layout,
                                                const std::string& name) {
  // Looks at direct children, not deeper ones. The pointers are raw and go stale once a found pair
  // is destroyed.
  std::vector<sv::GameObject*> found;
  for (sv::Transform* child : layout.transform()->children()) {
    if (child->gameObject()->name() == name) found.push_back(child->gameObject());
  }
  return found;
}

sv::Vector2 TapPairTest::OnScreen(sv::Vector3 world) {
  const sv::Vector3 screen = sv::Camera::main()->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

// A little above the object's origin, so the tap meets it rather than the table.
void TapPairTest::TapOn(sv::GameObject& object) {
  t.Tap(OnScreen(object.transform()->position() + sv::Vector3(0, 0.1f, 0)));
}

// An up.y above 0.9 allows a tilt of about 25 degrees, so a card halfway through its turn does not
// count as face up.
bool TapPairTest::FaceUp(const sv::GameObject& card) { return card.transform()->up().y > 0.9f; }

void TapPairTest::FindAllCardPairs() {
  for (int pair = 1; pair <= CardRotate::kPairs; ++pair) {
    const auto twins = Named(cardLayout(), "Card " + std::to_string(pair));
    ASSERT_EQ(twins.size(), 2u) << "Card " << pair;
    TapOn(*twins[0]);
    TapOn(*twins[1]);
    // Taps are ignored until the pair is gone, so the next one has to wait a little longer than
    // the delay.
    t.StepSeconds(CardRotate::kPairDelay + 0.1f);
  }
}

void TapPairTest::PickAllPairs() {
  std::vector<std::string> kinds;
  for (sv::Transform* child : pickLayout().transform()->children()) {
    const std::string& name = child->gameObject()->name();
    // The names are copied out before the first tap, because matched toys are destroyed and the
    // layout's children change while the second loop runs.
    if (std::find(kinds.begin(), kinds.end(), name) == kinds.end()) kinds.push_back(name);
  }
  for (const std::string& kind : kinds) {
    const auto twins = Named(pickLayout(), kind);
    ASSERT_EQ(twins.size(), 2u) << kind;
    TapOn(*twins[0]);
    // Gives the first toy time to reach its place beside the basket before its twin is tapped.
    t.StepSeconds(0.6f);
    TapOn(*twins[1]);
    t.StepSeconds(ObjectMatching::kMatchDelay + ObjectMatching::kRecallDelay + 0.1f);
  }
}

bool TapPairTest::WinShowing() const {
  return MainCanvasScript::instance->LevelComplete->activeSelf();
}

int TapPairTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace hub::test
