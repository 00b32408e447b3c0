/*
 * Checks the friends' leaderboard and the sprite animation. A rank layer builds its rows from a
 * registered template when it is switched on, reading the list held by GameSDKManager::share. The
 * animation test advances the clock and reads the current frame after each wait.
 */
#include <gtest/gtest.h>

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/screens/FacebookRankItem.h"
#include "basketball/suite/screens/FacebookRankLayer.h"
#include "basketball/suite/screens/UGUISpriteAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

sv::Text* Child(sv::GameObject& root, const char* name) {
  return sv::GameObject::Create(name, root.transform())->AddComponent<sv::Text>();
}

// Stands in for the row template. The medal sprites are in rank order, with gold at index 0.
void BuildRankRow(sv::GameObject& root) {
  auto& item = *root.AddComponent<FacebookRankItem>();
  item.nameText = Child(root, "Name");
  item.scoreText = Child(root, "Score");
  item.rankingText = Child(root, "Rank");
  item.rankImage = sv::GameObject::Create("Medal", root.transform())->AddComponent<sv::Image>();
  item.rankSprites = {sv::Sprite::Named("gold"), sv::Sprite::Named("silver"), sv::Sprite::Named("bronze")};
}

TEST(Leaderboard, BestScoreFirstAndMedalsForTheFirstThree) {
  sv::test::TestApp t;
  FacebookRankLayer* layer = nullptr;
  t.LoadScene("Friends", [&layer](sv::Scene&) {
    SuiteGlobal::Ensure();
    sv::Templates::Register("TestRankRow", &BuildRankRow);
    sv::GameObject& root = *sv::GameObject::Create("Layer");
    // The layer stays inactive until its template, content and the friends' list are set, because
    // switching it on is what builds the rows.
    root.SetActive(false);
    layer = root.AddComponent<FacebookRankLayer>();
    layer->itemTemplate = "TestRankRow";
    layer->content = sv::GameObject::Create("Content", root.transform())->transform();
  });
  // Deliberately unsorted: scores 30, 50, 40 and 10 must come out as Bo, Cy, Ann, Di.
  GameSDKManager::share->facebookRankList = {{"a", "Ann", 30, ""}, {"b", "Bo", 50, ""},
                                             {"c", "Cy", 40, ""}, {"d", "Di", 10, ""}};
  layer->gameObject()->SetActive(true);
  t.Step();
  const auto& rows = layer->content->children();
  ASSERT_EQ(rows.size(), 4u);
  const char* names[] = {"Bo", "Cy", "Ann", "Di"};
  for (size_t i = 0; i < rows.size(); ++i) {
    auto& item = *rows[i]->gameObject()->GetComponent<FacebookRankItem>();
    EXPECT_EQ(item.nameText->text(), names[i]);
    EXPECT_EQ(item.rankingText->text(), std::to_string(i + 1));
    // Indexes 0 to 2 are ranks 1 to 3; the fourth row keeps its medal object hidden.
    EXPECT_EQ(item.rankImage->gameObject()->activeSelf(), i < 3) << i;
  }
  // Shown again, the list is rebuilt rather than added to.
  layer->gameObject()->SetActive(false);
  layer->gameObject()->SetActive(true);
  t.Step();
  // Adding to the old rows would give 8 here.
  EXPECT_EQ(layer->content->children().size(), 4u);
}

TEST(SpriteAnimation, StepsAtItsFrameRateAndStopsOrWrapsAtTheEnd) {
  sv::test::TestApp t;
  UGUISpriteAnimation* anim = nullptr;
  t.LoadScene("Frames", [&anim](sv::Scene&) {
    sv::GameObject& go = *sv::GameObject::Create("Anim");
    go.AddComponent<sv::Image>();
    anim = go.AddComponent<UGUISpriteAnimation>();
    anim->SpriteFrames = {sv::Sprite::Named("f0"), sv::Sprite::Named("f1"), sv::Sprite::Named("f2")};
    anim->AutoPlay = true;
  });
  // The waits fit a step of 0.2 seconds: steps at 0.2 and 0.4 reach frame 2 by 0.45, and the one
  // at 0.6 finds no further frame and stops there.
  t.StepSeconds(0.45f);
  EXPECT_EQ(anim->mCurFrame, 2);
  t.StepSeconds(0.25f);
  EXPECT_FALSE(anim->IsPlaying);
  EXPECT_EQ(anim->mCurFrame, 2);
  // Playing goes on from the last frame, so with looping one step wraps from 2 to 0, and one
  // reverse step wraps from 0 back to 2.
  anim->Loop = true;
  anim->Play();
  t.StepSeconds(0.25f);
  EXPECT_EQ(anim->mCurFrame, 0);
  anim->PlayReverse();
  t.StepSeconds(0.25f);
  EXPECT_EQ(anim->mCurFrame, 2);
}

}  // namespace
}  // namespace suite
