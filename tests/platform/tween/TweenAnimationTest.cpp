/*
 * Tests the component through which a scene sets up a tween in fields, and then the tweens on UI
 * parts. The fixture's scene has three tilts on one parent, a scale on an item and a slide on an
 * inactive banner. Tests start them by id, by method name or by activating the object, and step
 * frames to see the result. The end of a tilt reaches game code through a method bound by name,
 * which counts into the fixture's `done`.
 */
#include "platform/core/SceneTools.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/tween/TweenFixture.h"

namespace sv::test {
namespace {

// The ball's side tilts of a scene: "RightSide" and "LeftSide" end by calling back the game;
// "start" waits to be played.
class Referee : public Component {
 public:
  static constexpr std::string_view kClassName = "Referee";
  // Points at the fixture's counter. The scene set-up fills it in before any tilt can end, since
  // the tilts do not play by themselves.
  int* done = nullptr;
  void DoneWithTheBall() { ++*done; }
  // The binding "Referee.DoneWithTheBall" is resolved by name: the part before the dot is
  // kClassName and the rest must be in this table. Renaming either breaks the binding at run time,
  // not when compiling.
  const MethodTable& Methods() const override {
    static const MethodTable table =
        MethodTable::Of<Referee>().Add("DoneWithTheBall", &Referee::DoneWithTheBall);
    return table;
  }
};

class TweenAnimationTest : public testing::Test {
 protected:
  // Adds one more tween component to `holder`. The three tilts share an object and turn the same
  // rotation, so the id is what tells them apart.
  TweenAnimation& Tilt(GameObject& holder, const std::string& id, float z) {
    auto* tilt = holder.AddComponent<TweenAnimation>();
    tilt->type = TweenAnimation::Type::LocalRotate;
    tilt->id = id;
    tilt->endValue = {0, 0, z};
    tilt->duration = 1;
    // Keeps the tilt waiting until a test restarts it by id.
    tilt->autoPlay = false;
    return *tilt;
  }
  void SetUp() override {
    t.LoadScene("spin", [&](Scene&) {
      GameObject* game = GameObject::Create("Game");
      game->AddComponent<Referee>()->done = &done;
      parent = GameObject::Create("Parent");
      Tilt(*parent, "RightSide", -30).onComplete.Bind(*game, "Referee.DoneWithTheBall");
      Tilt(*parent, "LeftSide", 30).onComplete.Bind(*game, "Referee.DoneWithTheBall");
      // Has no completion bound, so going back to 0 leaves `done` as it was.
      Tilt(*parent, "ResetSide", 0);
      item = GameObject::Create("Garbage");
      auto* pop = item->AddComponent<TweenAnimation>();
      pop->type = TweenAnimation::Type::Scale;
      pop->id = "start";
      pop->endValue = {2, 2, 2};
      pop->duration = 0.5f;
      pop->autoPlay = false;
      banner = GameObject::Create("Banner");
      // Done before the component is added, so that enabling it, which starts an auto-play tween,
      // is left to the test.
      banner->SetActive(false);
      auto* slide = banner->AddComponent<TweenAnimation>();
      slide->type = TweenAnimation::Type::LocalMove;
      slide->endValue = {0, 5, 0};
      slide->duration = 0.5f;
    });
  }
  // Euler angles are read from 0 to 360, so a tilt of -30 comes back as 330; DeltaAngle turns that
  // into -30 again.
  float Z(GameObject& go) { return Mathf::DeltaAngle(0, go.transform()->localEulerAngles().z); }

  // Declared before the application so that it outlives the Referee pointing to it.
  int done = 0;
  TestApp t;
  GameObject* parent = nullptr;
  GameObject* item = nullptr;
  GameObject* banner = nullptr;
};

TEST_F(TweenAnimationTest, ScenesPauseAndRestartTweensByIdOnOneObject) {
  t.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Z(*parent), 0) << "nothing plays by itself";
  EXPECT_EQ(TweenAnimation::RestartById(*parent, "RightSide"), 1);
  t.StepSeconds(0.5f);
  EXPECT_LT(Z(*parent), -10);
  // Both tilts write the same rotation, so the first has to stop before the reset starts. Left
  // running, it would also reach its end and raise `done`.
  TweenAnimation::PauseById(*parent, "RightSide");
  TweenAnimation::RestartById(*parent, "ResetSide");
  // Longer than the 1 s of either tilt, so the paused one would have ended by now had it kept
  // running.
  t.StepSeconds(1.5f);
  EXPECT_NEAR(Z(*parent), 0, 1e-3);
  EXPECT_EQ(done, 0) << "the paused tilt never ended";
  TweenAnimation::RestartById(*parent, "LeftSide");
  t.StepSeconds(1.5f);
  EXPECT_NEAR(Z(*parent), 30, 1e-3);
  EXPECT_EQ(done, 1) << "the tilt's end calls back the game by name";
}

TEST_F(TweenAnimationTest, TweensWithAnIdPlayWhenAStepCallsThem) {
  t.Step();
  EXPECT_EQ(item->transform()->localScale(), Vector3(1, 1, 1));
  // Finds the tween by id without being given its object; the return value is the number of tweens
  // found.
  EXPECT_EQ(Tweens::Play("start"), 1);
  t.StepSeconds(1);
  EXPECT_EQ(item->transform()->localScale(), Vector3(2, 2, 2));
  // The finished tween is kept and still counted, but playing it again does not move it.
  EXPECT_EQ(Tweens::Play("start"), 1);
  t.Step();
  EXPECT_EQ(item->transform()->localScale(), Vector3(2, 2, 2)) << "a finished tween stays finished";
  // Puts the scale back by hand, so that reaching 2 again can only come from the restart.
  item->transform()->SetLocalScale({1, 1, 1});
  // Calls the method by its name, which the component must offer in its own method table.
  ASSERT_TRUE(item->GetComponent<TweenAnimation>()->CallMethod("Restart"));
  t.StepSeconds(1);
  EXPECT_EQ(item->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenAnimationTest, AutoPlayTweensPlayEachTimeTheyAreEnabled) {
  t.StepSeconds(1);
  EXPECT_EQ(banner->transform()->localPosition(), Vector3()) << "inactive: not played";
  banner->SetActive(true);
  t.StepSeconds(1);
  EXPECT_EQ(banner->transform()->localPosition(), Vector3(0, 5, 0));
  banner->SetActive(false);
  // Clears the end position of the first run, so a slide that failed to start again would stay at
  // 0.
  banner->transform()->SetLocalPosition({});
  banner->SetActive(true);
  // Half of the 0.5 s slide, so y must lie strictly between its two ends.
  t.StepSeconds(0.25f);
  const float y = banner->transform()->localPosition().y;
  EXPECT_GT(y, 0);
  EXPECT_LT(y, 5) << "played again from its start";
  banner->SetActive(false);
  // The slide had 0.25 s left; a whole second would have finished it if disabling did not hold it.
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(banner->transform()->localPosition().y, y) << "paused while disabled";
}

TEST_F(TweenAnimationTest, ATweenGoesWithItsObject) {
  TweenAnimation::RestartById(*parent, "RightSide");
  t.StepSeconds(0.25f);
  Object::Destroy(parent);
  // Runs past the end of the 1 s tilt, when its callback would have been due.
  t.StepSeconds(2);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(Tweens::IsTweening("RightSide"));
}

TEST(UiTweenTest, TextsImagesAndGroupsFadeAndType) {
  TestApp t;
  Text* label = nullptr;
  Image* image = nullptr;
  CanvasGroup* group = nullptr;
  t.LoadScene("ui", [&](Scene&) {
    Canvas& canvas = Canvas::Create("Canvas");
    group = canvas.gameObject()->AddComponent<CanvasGroup>();
    label = RectTransform::Create("Guide", canvas.transform()).gameObject()->AddComponent<Text>();
    image = RectTransform::Create("Icon", canvas.transform()).gameObject()->AddComponent<Image>();
  });
  // The text without its tags has 17 characters, and half way through 8 of them show: "Hey! Let".
  // Tags take no time to type. The opening tag is copied whole once it is reached, while the
  // closing tag is still absent.
  Tweens::Text(*label, "Hey! <color=#ff0000>Let's</color> shoot!", 1);
  Tweens::Fade(*image, 0, 0.5f);
  Tweens::Color(*label, Color::red(), 0.5f);
  Tweens::Fade(*group, 0.5f, 0.5f);
  t.StepSeconds(0.5f);
  EXPECT_EQ(RichText::VisibleLength(label->text(), true), 8);
  EXPECT_EQ(label->text(), "Hey! <color=#ff0000>Let");
  t.StepSeconds(0.5f);
  EXPECT_EQ(label->text(), "Hey! <color=#ff0000>Let's</color> shoot!");
  EXPECT_FLOAT_EQ(image->color().a, 0);
  EXPECT_EQ(label->color(), Color::red());
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

}  // namespace
}  // namespace sv::test
