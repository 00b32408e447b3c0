/*
 * Checks how a numeric rating becomes pictures: the sprite name and colour of five stars, and the
 * two sprites of a card frame. One scene holds the sprites and the calls run on them in turn, so
 * later checks also show that earlier names and colours are replaced.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/ui2d/UISprite.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

TEST(StarSprites, StarsAndCardFramesOfARating) {
  sv::test::TestApp app;
  std::array<sv::UISprite*, 5> stars{};
  std::array<sv::UISprite*, 2> frame{};
  app.LoadScene("card", [&](sv::Scene&) {
    for (auto& star : stars) star = sv::GameObject::Create("star")->AddComponent<sv::UISprite>();
    for (auto& part : frame) part = sv::GameObject::Create("frame")->AddComponent<sv::UISprite>();
  });
  const std::string& H = GlobeData::spriteNameHollowStar;
  const std::string& M = GlobeData::spriteNameMidStar;
  const std::string& S = GlobeData::spriteNameSolidStar;
  const auto names = [&] {
    std::vector<std::string> out;
    for (auto* star : stars) out.push_back(star->spriteName());
    return out;
  };
  const sv::Color gold(0.91f, 0.58f, 0.14f, 1);

  Utils::SetStar(stars, 7);
  // Every two points set a spriteNameHollowStar from the front and an odd point adds one
  // spriteNameMidStar; the rest get spriteNameSolidStar. 7 gives 3, 1 and 1.
  EXPECT_EQ(names(), (std::vector<std::string>{H, H, H, M, S}));
  EXPECT_TRUE(stars[4]->color() == gold);
  Utils::SetStar(stars, 10);
  EXPECT_EQ(names(), (std::vector<std::string>{H, H, H, H, H}));
  Utils::SetStar(stars, 5);
  EXPECT_EQ(names(), (std::vector<std::string>{H, H, M, S, S}));
  // The colour depends on the whole rating, not on the single star: white at 5, gold at 6 and 7.
  EXPECT_TRUE(stars[0]->color() == sv::Color::white());
  Utils::SetStar(stars, 0);
  EXPECT_EQ(names(), (std::vector<std::string>{S, S, S, S, S}));
  Utils::SetStar({stars[0], nullptr, nullptr, nullptr, nullptr}, 6);  // gaps are skipped
  EXPECT_TRUE(stars[0]->color() == gold);

  for (auto [rating, name] : {std::pair{6, "kuang_3"}, std::pair{7, "kuang_2"},
                              std::pair{8, "kuang_2"}, std::pair{9, "kuang_1"}}) {
    // 7 and 8 share a frame, and the second sprite takes the same name with _bg added.
    Utils::SetPlayerBg(frame, rating);
    EXPECT_EQ(frame[0]->spriteName(), name) << rating;
    EXPECT_EQ(frame[1]->spriteName(), std::string(name) + "_bg") << rating;
  }
}

}  // namespace
}  // namespace baseball::testing
