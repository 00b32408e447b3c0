/*
 * Drives the bowling extras scene through a TestApp, then checks by itself the builder that makes
 * a touch from named record fields. The fixture registers and loads the scene and steps once, so a
 * scene test begins after the first frame. Explosion pieces are counted among the active scene's
 * roots. The copied finger is read from the static InputHelper::touch, which outlives a test, so
 * the test that fills it also resets it.
 */
#include <gtest/gtest.h>

#include "devscenes/BowlingExtrasScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "sports/bowling/InputHelper.h"
#include "sports/bowling/TouchCreator.h"
#include "sports/effects/ExplosionPiece.h"
#include "sports/effects/MeshExplosion.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace {

using bowling::InputHelper;
using bowling::TouchCreator;

class BowlingExtras : public ::testing::Test {
 protected:
  BowlingExtras() {
    devscenes::BowlingExtrasScene::Register();
    EXPECT_TRUE(t.LoadScene(devscenes::BowlingExtrasScene::kName));
    t.Step();
  }
  // Looks at root objects only: a piece parented under another object would not be counted. The
  // comparison adds 1 or 0 for each root.
  static int Pieces() {
    int pieces = 0;
    for (sv::GameObject* root : sv::SceneManager::GetActiveScene().GetRootGameObjects()) {
      pieces += root->GetComponent<sports::ExplosionPiece>() != nullptr;
    }
    return pieces;
  }
  sv::test::TestApp t;
};

TEST_F(BowlingExtras, ThePinBlowsApartAsTheSceneStartsAndAgainOnAgain) {
  sv::GameObject& pin = *sv::GameObject::Find("Pin");
  EXPECT_FALSE(pin.GetComponent<sv::MeshRenderer>()->enabled()) << "the whole pin is not drawn";
  ASSERT_EQ(Pieces(), sports::MeshExplosion::kPieces);
  // Many pieces share this name and Find gives one of them. The reference is good only while the
  // pieces live, so it is not used after the two-second step that ends them.
  sv::GameObject& piece = *sv::GameObject::Find("PinPiece");
  const sv::Vector3 at = piece.transform()->position();
  t.StepSeconds(0.5f);
  EXPECT_GT((piece.transform()->position() - at).magnitude(), 0.5f) << "the pieces fly";
  t.StepSeconds(2);
  EXPECT_EQ(Pieces(), 0) << "and are gone";
  t.Tap(*sv::test::UiHelpers::ScreenCenter(*sv::GameObject::Find("AgainButton")));
  t.Step(2);
  EXPECT_EQ(Pieces(), sports::MeshExplosion::kPieces);
}

TEST_F(BowlingExtras, TheFingerIsCopiedIntoAMadeUpTouch) {
  t.Press({200, 300});
  t.Drag({230, 320});
  ASSERT_TRUE(InputHelper::touch.has_value());
  EXPECT_EQ(InputHelper::touch->fingerId, 9);
  EXPECT_EQ(InputHelper::touch->position, (sv::Vector2{230, 320}));
  EXPECT_EQ(InputHelper::touch->phase, sv::TouchPhase::Moved);
  const std::string shown = sv::GameObject::Find("TouchFields")->GetComponent<sv::Text>()->text();
  EXPECT_NE(shown.find("finger 9  Moved"), std::string::npos) << shown;
  EXPECT_NE(shown.find("at 230, 320"), std::string::npos) << shown;
  t.Release({230, 320});
  t.Step();
  InputHelper::touch.reset();
}

TEST(TouchCreatorTest, FieldsAreSetByTheirRecordNamesAndTheNamesAreListedOnce) {
  // Listed by the run's first creator: six names now, or none when one was made before.
  const size_t before = sv::Debug::Count("name: m_");
  TouchCreator creator;
  TouchCreator second;
  // Taking off the earlier count leaves the lines of these two creators. Had both listed their
  // names, the result would be 12 and fail.
  const size_t listed = sv::Debug::Count("name: m_") - before;
  EXPECT_TRUE(listed == 0 || listed == 6) << listed;
  EXPECT_TRUE(creator.Set("m_TapCount", 3));
  EXPECT_TRUE(creator.Set("m_TimeDelta", 0.25f));
  EXPECT_TRUE(creator.Set("m_Phase", sv::TouchPhase::Ended));
  EXPECT_FALSE(creator.Set("m_FingerId", 1.5f)) << "a float is no finger";
  EXPECT_FALSE(creator.Set("m_Radius", 2.0f));
  EXPECT_TRUE(sv::Debug::Contains("no touch field m_Radius"));
  const sv::Touch made = creator.Create();
  EXPECT_EQ(made.tapCount, 3);
  EXPECT_FLOAT_EQ(made.deltaTime, 0.25f);
  EXPECT_EQ(made.phase, sv::TouchPhase::Ended);
  // The refused 1.5 left no trace: the id is still 0, not a truncated 1.
  EXPECT_EQ(made.fingerId, 0);
}

}  // namespace
