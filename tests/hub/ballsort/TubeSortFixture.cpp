/*
 * Plays the tube sort's scene for the tests: Enter stores a layout and loads the scene, and taps
 * go to the screen point of a tube. The helpers read the game back through its shared instance, so
 * they need a scene loaded by Enter.
 */
#include "tests/hub/ballsort/TubeSortFixture.h"

#include "hub/MainCanvasScript.h"
#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/BallSortScenes.h"
#include "hub/ballsort/TubeSortScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"

namespace hub::test {

TubeSortTest::TubeSortTest() {
  BallSortScenes::Register();
  sv::SceneManager::Register({kNextIndex, "Next", [](sv::Scene&) {}});
}

void TubeSortTest::Enter(int layout) {
  sv::Prefs::SetInt(TubeSortScene::Levels().key(), layout);
  ASSERT_TRUE(t.LoadScene(TubeSortScene::kBuildIndex));
  // The first frame has to run before the tests look at what the game sets up.
  t.Step();
}

SortingBallVertical& TubeSortTest::game() const { return *SortingBallVertical::Instance; }

TubeCollider& TubeSortTest::Tube(int index) const {
  return *game().allobj.at(index)->GetComponent<TubeCollider>();
}

std::string TubeSortTest::Kinds(int index) const {
  std::string kinds;
  for (const auto& ball : Tube(index).Thistubeobj) {
    for (const BallKind& kind : BallKind::All()) {
      // Goes by the ball's name, and a ball whose name matches no kind adds no letter.
      if (kind.name == ball->name()) kinds += kind.code;
    }
  }
  return kinds;
}

void TubeSortTest::TapTube(int index) {
  const sv::Vector3 at =
      sv::Camera::main()->WorldToScreenPoint(Tube(index).transform()->position());
  t.Tap({at.x, at.y});
  // Without this wait the next tap would fall into the pause and be ignored.
  t.StepSeconds(TubeCollider::kTapPause);
}

void TubeSortTest::Move(int from, int to) {
  TapTube(from);
  TapTube(to);
}

// Reads the panel, not the rule, so it turns true only once the delay after the winning drop has
// passed.
bool TubeSortTest::Won() const { return MainCanvasScript::instance->LevelComplete->activeSelf(); }

int TubeSortTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace hub::test
