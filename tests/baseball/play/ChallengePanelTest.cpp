#include "baseball/play/DialogChallengeText.h"
#include "baseball/play/UIPlayingChallenge.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "tests/baseball/play/ChallengeFixture.h"

namespace baseball::test {
namespace {

using ChallengePanel = ChallengeFixture;

bool LabelShown(const sv::Ref<sv::UILabel>& label) {
  return label && label->gameObject()->activeSelf();
}

// The pop-up after a fair hit: HIT or HOME RUN, the feet, the rows that apply, and the points,
// which show nowhere else.
TEST_F(ChallengePanel, HitPopUpShowsTheRowsThatApply) {
  struct Row {
    int streak;
    bool homeRun;
    const char* info;
    const char* row2;  // "" when the row is hidden
    const char* row3;
  };
  for (const Row& row :
       {Row{1, false, "HIT", "", ""}, Row{1, true, "HOME RUN", "X1.5", ""},
        Row{3, false, "HIT", "3(X1.2)", ""}, Row{6, true, "HOME RUN", "6(X1.5)", "X1.5"},
        Row{9, false, "HIT", "9(X1.5)", ""}}) {
    Open();
    sv::Transform* texts = game().screen->textRoot.get();
    const int before = texts->childCount();
    game().screen->ShowResult(false, 100, 328, row.streak, row.homeRun);
    ASSERT_EQ(texts->childCount(), before + 1) << "one pop-up, no other caption";
    auto* d = texts->GetChild(before)->gameObject()->GetComponent<DialogChallengeText>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->labelInfo->text(), row.info);
    EXPECT_EQ(d->label1->text(), "328FT");
    EXPECT_EQ(d->labelScore->text(), "328PTS");
    EXPECT_EQ(LabelShown(d->label2), *row.row2 != 0) << row.streak;
    if (*row.row2) EXPECT_EQ(d->label2->text(), row.row2);
    EXPECT_EQ(LabelShown(d->label3), *row.row3 != 0) << row.streak;
    if (*row.row3) EXPECT_EQ(d->label3->text(), row.row3);
  }
}

// An early swing pulls the ball foul: it adds nothing, ends the streak and shows the foul
// overlay; the next batted ball counts its distance up again, in feet as its pop-up writes it.
TEST_F(ChallengePanel, FoulEndsTheStreakAndScoresNothing) {
  Open();
  ASSERT_TRUE(HitNextPitch());
  ASSERT_TRUE(UntilState(State::hitLand));
  ASSERT_TRUE(game().isHit) << "the timed swing went foul";
  const int score = game().hitScore;
  ASSERT_TRUE(UntilRelease());
  app.Step(kSwingFrames - 12);
  Swing();
  app.Step();
  ASSERT_TRUE(game().didHit);
  sv::Transform* texts = game().screen->textRoot.get();
  const int captions = texts->childCount();
  ASSERT_TRUE(UntilState(State::hitLand));
  EXPECT_EQ(texts->childCount(), captions) << "the foul overlay alone says it";
  EXPECT_EQ(game().hitScore, score);
  EXPECT_EQ(game().hitStreakNum, 0);
  EXPECT_TRUE(game().screen->FoulPanel->activeSelf());
  EXPECT_EQ(TaskCount(ETask::HitStreakInChallenge), 2);  // the first pitch, then the foul
  app.StepSeconds(1.6f);
  EXPECT_FALSE(game().screen->FoulPanel->activeSelf());
  ASSERT_TRUE(HitNextPitch());
  ASSERT_TRUE(UntilState(State::hitInAir, 1));
  app.Step(3);
  EXPECT_EQ(game().DistanceBall->text(), "6FT");
  ASSERT_TRUE(UntilState(State::hitLand));
  EXPECT_EQ(game().DistanceBall->text(), HitChallenge::FeetText(game().fDistance));
}

}  // namespace
}  // namespace baseball::test
