/*
 * Gives the arcade a small data folder of its own, registers its scenes and plays it through
 * swipes, buttons and raised events. The tables are written before the resource root is pointed at
 * them, and the destructor puts back the process-wide state that would otherwise reach the next
 * test. Enter loads a game, Play also waits until throwing is possible, and the remaining helpers
 * expect a stage that is running.
 */
#include "tests/basketball/arcade/ArcadeFixture.h"

#include <unistd.h>

#include <fstream>

#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/ArcadeShell.h"
#include "hub/HandOffs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/services/AdsSystem.h"
#include "tests/support/ui/UiHelpers.h"

namespace arcade::test {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  // The folders must exist first, because opening a file stream does not create them. The stream
  // is a temporary, so the text is written out and the file closed before the function returns.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Only the first stage varies: a target of 6 and 3 seconds give the row [1, 6, 3, 10].
std::string StageRows(int target, int seconds) {
  const std::string first = std::to_string(target) + ", " + std::to_string(seconds);
  return "{\"StageData\": [[1, " + first + ", 10], [2, 12, 40, 10], [5, 30, 40, 14]]}";
}

}  // namespace

ArcadeTest::ArcadeTest() {
  // Remembered before the root is changed, so that the destructor can restore it.
  authored = sv::Resources::Root();
  // Test programs run side by side: the folder is this process's own.
  data = std::filesystem::temp_directory_path() / ("arcade_test_" + std::to_string(::getpid()));
  Write(data / "Config/StageData.json", StageRows(kTarget, kSeconds));
  Write(data / "Config/BallsData.json", "{\"BallsData\": [[1, \"ball_1\", 0], [2, \"ball_2\", 100]]}");
  sv::Resources::SetRoot(data);
  ArcadeScene::Register();
  ArcadeShell::Register();
  for (int next : {ArcadeScene::kStaticGame + 1, ArcadeScene::kMultipleGame + 1}) {
    sv::SceneManager::Register({next, "Next" + std::to_string(next), [](sv::Scene&) {}});
  }
}

ArcadeTest::~ArcadeTest() {
  for (int game : {ArcadeScene::kStaticGame, ArcadeScene::kMultipleGame}) {
    hub::HandOffs::Unregister(game);
  }
  sv::Resources::SetRoot(authored);
  sv::AdsSystem::SetFill(sv::AdFill::Fill);
  // Removed last, once the resource root no longer points into it.
  std::filesystem::remove_all(data);
}

void ArcadeTest::WriteStages(const std::string& json) { Write(data / "Config/StageData.json", json); }
void ArcadeTest::WriteBalls(const std::string& json) { Write(data / "Config/BallsData.json", json); }

void ArcadeTest::Enter(int game) {
  t.LoadScene(game);
  t.Step();
}

void ArcadeTest::Play(int game) {
  Enter(game);
  ASSERT_TRUE(t.StepUntil([this] { return stage().gameStatus == GameStatus::Status_Normal; }, 4));
}

void ArcadeTest::ThrowMiddleBall() {
  sv::GameObject* best = nullptr;
  for (const auto& ball : stage().balls) {
    // Empty slots and balls in flight are passed over. Of the rest, the one with x closest to 0
    // wins, and on a tie the first one found stays.
    if (!ball || ball->GetComponent<Arcade_BSKBall>()->IsShooting()) continue;
    if (!best || std::abs(ball->transform()->position().x) < std::abs(best->transform()->position().x)) {
      best = ball.get();
    }
  }
  ASSERT_NE(best, nullptr);
  // The ball's place is in world units, while the swipe needs screen coordinates.
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(best->transform()->position());
  t.Swipe({at.x, at.y}, {at.x, at.y + 420}, 0.2f);
}

// Raises the event directly, with no ball or physics involved, so a test can choose the points.
void ArcadeTest::Basket(int points) { Arcade_BSKBall::OnBallIn.Raise(points); }

void ArcadeTest::RunOutTheClock() {
  ThrowMiddleBall();
  // Allows kSeconds + 2, that is 5 seconds, for the clock to reach 0. The extra frame lets the
  // game react to it.
  ASSERT_TRUE(t.StepUntil([this] { return stage().timeLeft == 0; }, kSeconds + 2));
  t.Step();
}

bool ArcadeTest::Press(std::string_view button) { return sv::test::UiHelpers::PressButton(t, button); }

int ArcadeTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

// Measures game time, as frames times frame time, not real time. It returns 0 if the condition
// holds at once, and a result below `most` means that it was met; three steps of 0.25 seconds give
// 0.75.
float ArcadeTest::Seconds(const std::function<bool()>& until, float most) {
  int frames = 0;
  while (!until() && frames * t.frameTime < most) {
    t.Step();
    ++frames;
  }
  return frames * t.frameTime;
}

}  // namespace arcade::test
