/*
 * Checks the quads and sizes that sprites and textures produce, without comparing rendered pixels
 * on a screen. The fixture describes one bordered picture in an atlas and shows it on a 100 x 50
 * sprite centred on its origin, so expected corners run from (-50, -25) to (50, 25). Tests change
 * a property and then read the geometry again.
 */
#include <gtest/gtest.h>

#include "platform/ui2d/UITexture.h"
#include "platform/ui2d/UITextures.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

struct SpriteFixture {
  TestApp app;
  UITestScreen screen;
  UISprite* sprite = nullptr;

  SpriteFixture() {
    auto atlas = UIAtlas::Get("SpriteTest");
    // The picture is 40 x 20; its corner pieces are 6 wide and 4 high, which the sliced test
    // relies on.
    atlas->Add({"kuang_1", 40, 20, 6, 6, 4, 4, Color::blue()});
    screen.Build(app, [&](UITestScreen& s) {
      sprite = UITestScreen::Sprite(s.top(), "Frame", {}, 100, 50);
      sprite->SetAtlas(atlas);
      sprite->SetSpriteName("kuang_1");
    });
  }
};

TEST(UISprite, PixelPerfectTakesThePicturesSize) {
  SpriteFixture f;
  f.sprite->MakePixelPerfect();
  EXPECT_EQ(f.sprite->width(), 40);
  EXPECT_EQ(f.sprite->height(), 20);
  f.sprite->SetSpriteName("never_described");
  f.sprite->MakePixelPerfect();
  EXPECT_EQ(f.sprite->width(), 64) << "an unknown name gets a plain picture";
  EXPECT_EQ(f.sprite->geometry().quads.size(), 1u);
  f.sprite->SetSpriteName("");
  EXPECT_TRUE(f.sprite->geometry().quads.empty());
}

TEST(UISprite, SlicedKeepsItsBordersAndFilledShowsAShare) {
  SpriteFixture f;
  f.sprite->SetType(UISprite::Type::Sliced);
  const UIGeometry& sliced = f.sprite->geometry();
  ASSERT_EQ(sliced.quads.size(), 9u);
  // Bottom-left piece: 6 units wide, 4 high, showing the picture's corner.
  EXPECT_EQ(sliced.quads[0].corners[0], Vector2(-50, -25));
  EXPECT_EQ(sliced.quads[0].corners[2], Vector2(-44, -21));
  EXPECT_EQ(sliced.quads[0].uv[2], Vector2(6.0f / 40, 4.0f / 20));
  EXPECT_EQ(sliced.texture->width(), 40);

  f.sprite->SetType(UISprite::Type::Filled);
  f.sprite->SetFillAmount(0.3f);
  // Held by value, so it has to be fetched again after each change to the sprite.
  UIQuad part = f.sprite->geometry().quads.at(0);
  EXPECT_EQ(part.corners[0], Vector2(-50, -25));
  // 0.3 of the width 100 is 30, and -50 + 30 = -20; the picture is cut at the same share, not
  // squeezed.
  EXPECT_NEAR(part.corners[2].x, -20, 1e-4f);
  EXPECT_NEAR(part.uv[2].x, 0.3f, 1e-6f);
  f.sprite->SetInvert(true);
  f.sprite->SetFillDirection(UISprite::FillDirection::Vertical);
  part = f.sprite->geometry().quads.at(0);
  // 0.3 of the height 50 is 15, so the lower edge sits at 25 - 15 = 10 and shows the picture from
  // 0.7 upwards.
  EXPECT_NEAR(part.corners[0].y, 10, 1e-4f) << "from the top down";
  EXPECT_NEAR(part.uv[0].y, 0.7f, 1e-6f);
  f.sprite->SetFillAmount(-1);
  EXPECT_TRUE(f.sprite->geometry().quads.empty());
}

TEST(UITexture, PicturesByPathAreGeneratedWhenNoFileExists) {
  SpriteFixture f;
  auto* photo = f.sprite->gameObject()->AddComponent<UITexture>();
  photo->SetTexturePath("Player/1042");
  ASSERT_TRUE(photo->mainTexture());
  EXPECT_EQ(photo->mainTexture(), UITextures::Load("Player/1042")) << "loaded once a path";
  EXPECT_NE(UITextures::Load("Logo/logo3")->pixels(), photo->mainTexture()->pixels());
  photo->MakePixelPerfect();
  EXPECT_EQ(photo->width(), 128);
  photo->SetMainTexture(nullptr);
  EXPECT_TRUE(photo->geometry().quads.empty());
}

}  // namespace
}  // namespace sv::test
