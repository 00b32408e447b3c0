/*
 * Checks how a theme id becomes a set of textures and how the lane scene wears them. The first
 * tests ask SceneTextureBuilder directly; the scene tests store their settings, call Enter() and
 * read the result back from the named objects. Settings and screen size must be in place before
 * Enter(), because the lane is dressed and its camera placed while it loads.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/SceneTextureBuilder.h"
#include "tests/sports/bowling/LaneFixture.h"

namespace bowling::test {
namespace {

using B = SceneTextureBuilder;

// Gives "none" for a material without a main texture, so a missing picture can be compared like a
// name. The object itself must exist, be active and have a renderer.
std::string TextureOf(const char* object) {
  const auto texture =
      sv::GameObject::Find(object)->GetComponent<sv::Renderer>()->material()->mainTexture;
  return texture ? texture->name() : "none";
}

TEST(SceneTextureBuilder, EachThemeFromItsFolderAndTheRealityThemeForOtherIds) {
  struct Case {
    int id;
    const char* floor;
    size_t balls;
    const char* firstBall;
  };
  // Ids outside the known themes, here -1 and 8, get the reality theme's textures instead of an
  // empty set.
  const Case cases[] = {
      {B::SCENE_TEXTURE_CITY, "textures/city/road_uv_city", 5, "textures/city/ball_uv_city1"},
      {B::SCENE_TEXTURE_COLOR, "textures/color/road_uv_colourful", 4,
       "textures/color/ball_uv_colourful_1"},
      {B::SCENE_TEXTURE_REALITY, "textures/scene_default/runway", 6,
       "textures/scene_default/ball_uv_blue"},
      {B::SCENE_TEXTURE_SWEET, "textures/sweet/road_uv_sweet", 5, "textures/sweet/ball_uv_sweet1"},
      {-1, "textures/scene_default/runway", 6, "textures/scene_default/ball_uv_blue"},
      {8, "textures/scene_default/runway", 6, "textures/scene_default/ball_uv_blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto theme = B::getSceneTexture(c.id);
    EXPECT_EQ(theme->floorTexture->name(), c.floor);
    // Stops the test on a wrong count, before the first ball picture is dereferenced.
    ASSERT_EQ(theme->ballTextures.size(), c.balls);
    EXPECT_EQ(theme->getBallTexture(0)->name(), c.firstBall);
  }
  EXPECT_EQ(B::getSceneTexture(B::SCENE_TEXTURE_REALITY)->ballTextures[3]->name(),
            "textures/scene_default/ball_uv_purpre");
  EXPECT_EQ(B::getSceneTexture(B::SCENE_TEXTURE_SWEET)->leftTubeTexture->name(),
            "textures/sweet/groove_sweet");
  // A theme may borrow: the dance theme's wall picture comes from the default folder.
  EXPECT_EQ(B::getSceneTexture(B::SCENE_TEXTURE_DANCE)->wallPicture->name(),
            "textures/scene_default/bg_normal");
}

TEST(SceneTexture, ABallPictureOutOfRangeIsNone) {
  const auto theme = B::getSceneTexture(B::SCENE_TEXTURE_COLOR);
  EXPECT_FALSE(theme->getBallTexture(-1));
  // This theme has four ball pictures, so 3 is the last valid index and 4 the first beyond. A
  // theme built empty has none, so even 0 gives no picture.
  EXPECT_FALSE(theme->getBallTexture(4));
  EXPECT_TRUE(theme->getBallTexture(3));
  EXPECT_FALSE(SceneTexture{}.getBallTexture(0));
}

TEST_F(LaneTest, TheLaneIsDressedInTheStoredTheme) {
  Enter();
  EXPECT_EQ(TextureOf("runway_plane"), "textures/scene_default/runway");
  EXPECT_EQ(TextureOf("ball"), "textures/scene_default/ball_uv_blue");
  EXPECT_EQ(TextureOf("Tube12"), "textures/scene_default/groove");
  EXPECT_TRUE(sv::GameObject::Find("Box06")->activeSelf()) << "the pillars of the default theme";
}

TEST_F(LaneTest, AnotherThemeHidesThePillarsAndABallOutOfRangeHasNoPicture) {
  sv::Prefs::SetInt(GamePreference::SCENE_ID, B::SCENE_TEXTURE_DESERT);
  // The ball choice is stored under a key of its own for each theme. Index 5 lies past the desert
  // theme's pictures, and the ball is left bare rather than given another one.
  sv::Prefs::SetInt(GamePreference::ballTextureKey(B::SCENE_TEXTURE_DESERT), 5);
  Enter();
  EXPECT_EQ(TextureOf("runway_plane"), "textures/desert/road_uv_shamo");
  EXPECT_EQ(TextureOf("lane"), "textures/desert/floor_shamo");
  EXPECT_EQ(TextureOf("ball"), "none");
  // Find passes over inactive objects, so a hidden pillar comes back as null.
  EXPECT_FALSE(sv::GameObject::Find("Box06")) << "hidden";
}

TEST_F(LaneTest, TheCameraTakesTheSmallScreensView) {
  struct Case {
    int width, height;
    sv::Vector3 at;
    float pitch;
  };
  // The two small screens share a position but differ in pitch, 16.6 against 17.5 degrees; the
  // larger one is viewed from higher and further back.
  const Case cases[] = {{320, 480, {-0.04f, 0.98f, 3.3f}, 16.6f},
                        {240, 320, {-0.04f, 0.98f, 3.3f}, 17.5f},
                        {540, 960, {-0.04f, 1.2f, 3.6f}, 17.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    sv::Screen::SetSize(c.width, c.height);
    // Each size needs a fresh load, since the view is chosen on entry.
    Enter();
    const sv::Transform& view = *lane().backCamera->transform();
    EXPECT_EQ(view.position(), c.at);
    EXPECT_NEAR(view.eulerAngles().x, c.pitch, 1e-3f);
    EXPECT_NEAR(view.eulerAngles().y, 180, 1e-3f);
  }
}

}  // namespace
}  // namespace bowling::test
