/*
 * Builds a complete theme from one row of a fixed table. The row gives the resource paths and two
 * base colours, wood and hall; shades of these make the stripes, gradients and solid fills, while
 * the balls and metal parts have colours of their own. Each generated picture passes through
 * Named, which gives it its path and repeat wrapping. The balls are made last, and the menu's
 * round pictures are derived from them in the same order.
 */
#include "sports/bowling/SceneTextureBuilder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/render/GeneratedTextures.h"
#include "sports/bowling/BallPicture.h"

namespace bowling {
namespace {

using sv::Color32;

constexpr const char* kDefaultFolder = "textures/scene_default/";

// A theme's pictures by resource path (a name without a folder is in the theme's folder) and
// the colours its pictures are made in.
struct Theme {
  const char* folder;
  const char* floor;
  const char* background;
  const char* scoreBoard;
  sv::Color scoreBoardColor;
  const char* walkway;
  const char* wall;
  // Ball pictures: the listed names, or `ballCount` numbered ones after `ballStem`.
  std::vector<const char*> balls;
  // A full path already, as it doesn't go through PathIn. It may be null only when ballCount is 0.
  const char* ballStem;
  int ballCount;
  Color32 wood;  // the lane's boards
  Color32 hall;  // the walls and the background
};

// A row's position is its theme id, so the order must match the SCENE_TEXTURE constants.
const std::array<Theme, 8>& Themes() {
  static const std::array<Theme, 8> themes{{
      {"textures/city/", "road_uv_city", "sence_city", "textures/scene_default/scoreboard_reality",
       {1, 1, 1, 1}, "floor_city", "bg_city", {}, "textures/city/ball_uv_city", 5,
       {150, 150, 160, 255}, {40, 48, 70, 255}},
      {"textures/color/", "road_uv_colourful", "sence_colourful", "scoreboard_colourful",
       {1, 1, 1, 0.9f}, "floor_colourful", "bg_colourful", {},
       "textures/color/ball_uv_colourful_", 4, {230, 170, 210, 255}, {90, 40, 120, 255}},
      {kDefaultFolder, "runway", "sence_reality", "scoreboard_reality", {1, 1, 1, 1},
       "floor_reality", "bg_normal",
       {"ball_uv_blue", "ball_uv_green", "ball_uv_pink", "ball_uv_purpre", "ball_uv_red",
        "ball_uv_yellow"},
       nullptr, 0, {214, 168, 112, 255}, {34, 40, 66, 255}},
      {"textures/dance/", "road_uv_dance", "sence_dance", "textures/color/scoreboard_colourful",
       {0.85f, 0.757f, 0.53f, 0.53f}, "floor_dance", "textures/scene_default/bg_normal", {},
       "textures/dance/ball_uv_dance", 5, {190, 120, 220, 255}, {30, 10, 50, 255}},
      {"textures/horrible/", "road_uv_horrible", "sence_horrible", "scoreboard_horrible",
       {1, 0.926f, 0.925f, 0.89f}, "floor_horrible", "bg_horrible", {},
       "textures/horrible/ball_uv_horrible", 5, {120, 100, 90, 255}, {25, 10, 10, 255}},
      {"textures/desert/", "road_uv_shamo", "scene_desert", "scoreboard_shamo",
       {0.85f, 0.75f, 0.75f, 0.8f}, "floor_shamo", "bg_shamo", {},
       "textures/desert/ball_uv_shamo", 5, {226, 196, 140, 255}, {150, 100, 60, 255}},
      {"textures/grass/", "road_uv_grass", "sence_grass", "score_grass", {1, 1, 1, 0.9f},
       "floor_grass", "board_grass", {}, "textures/grass/ball_uv_grass", 5,
       {140, 190, 110, 255}, {40, 80, 40, 255}},
      {"textures/sweet/", "road_uv_sweet", "sence_sweet", "textures/color/scoreboard_colourful",
       {1, 1, 1, 0.9f}, "floor_sweet", "board_sweet", {}, "textures/sweet/ball_uv_sweet", 5,
       {250, 200, 210, 255}, {120, 60, 90, 255}},
  }};
  return themes;
}

// In the city theme "bg_city" becomes "textures/city/bg_city", while a name that has a slash is
// kept, which lets a theme name a picture in another's folder.
std::string PathIn(const Theme& theme, const std::string& name) {
  return name.find('/') == std::string::npos ? theme.folder + name : name;
}

// Changes the given picture itself and hands it back, so it can wrap the call that makes the
// picture. Repeat wrapping tiles it where texture coordinates pass 1.
sv::TexturePtr Named(sv::TexturePtr picture, const std::string& path) {
  picture->SetName(path);
  picture->wrapMode = sv::TextureWrap::Repeat;
  return picture;
}

// Factors below 1 darken and those above 1 lighten; alpha is kept. Fractions are cut off, so 34 at
// 1.6 gives 54, and the cap keeps 150 at 1.8, which is 270, from overflowing the byte.
Color32 Shade(Color32 c, float f) {
  auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::min(255.0f, v * f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

// The colours of ball picture `index`: the reality theme's by their names, the numbered ones
// round a wheel of hues.
Color32 BallColor(const std::string& path, int index) {
  // The wheel below picks from this array by position, so reordering it changes the colours of the
  // numbered balls.
  static const std::array<std::pair<const char*, Color32>, 6> named{{
      {"blue", {40, 90, 220, 255}},
      {"green", {40, 170, 80, 255}},
      {"pink", {240, 110, 170, 255}},
      {"purpre", {130, 60, 190, 255}},
      {"red", {210, 40, 40, 255}},
      {"yellow", {240, 200, 40, 255}},
  }};
  // The whole path is searched, folder included, and the first word found wins. A new folder or
  // stem containing one of these words would override the wheel.
  for (const auto& [word, color] : named) {
    if (path.find(word) != std::string::npos) return color;
  }
  static const std::array<Color32, 6> wheel{named[4].second, named[0].second, named[1].second,
                                            named[3].second, named[5].second, named[2].second};
  // Index 0 is red and 4 is yellow, so the city's fifth ball is yellow; index 6 would start again
  // at red.
  return wheel[static_cast<size_t>(index) % wheel.size()];
}

std::vector<sv::TexturePtr> Balls(const Theme& theme) {
  std::vector<std::string> paths;
  for (const char* name : theme.balls) paths.push_back(PathIn(theme, name));
  // Numbering starts at 1 while ball ids start at 0: the picture ending in 1 is ball 0.
  for (int i = 1; i <= theme.ballCount; ++i) paths.push_back(theme.ballStem + std::to_string(i));
  std::vector<sv::TexturePtr> balls;
  for (size_t i = 0; i < paths.size(); ++i) {
    const Color32 color = BallColor(paths[i], static_cast<int>(i));
    // Three stripes' worth of pattern in the ball's colour and a darker shade of it.
    balls.push_back(Named(sv::GeneratedTextures::Stripes(color, Shade(color, 0.7f), 3), paths[i]));
  }
  return balls;
}

}  // namespace

std::unique_ptr<SceneTexture> SceneTextureBuilder::getSceneTexture(int sceneId) {
  // The id is checked before it indexes the table; an unknown one takes the reality row.
  const bool known = sceneId >= SCENE_TEXTURE_CITY && sceneId <= SCENE_TEXTURE_SWEET;
  const Theme& theme = Themes()[static_cast<size_t>(known ? sceneId : SCENE_TEXTURE_REALITY)];
  const bool sweet = sceneId == SCENE_TEXTURE_SWEET;
  auto texture = std::make_unique<SceneTexture>();
  using G = sv::GeneratedTextures;
  // Only the sweet theme has its own cylinder and tube names; the others share those of the
  // default folder.
  const std::string folder = sweet ? theme.folder : kDefaultFolder;
  const Color32 metal{190, 192, 200, 255};
  texture->leftCylinderTexture =
      Named(G::Stripes(metal, Shade(metal, 0.8f), 6), folder + (sweet ? "baluster_sweet" : "baluster"));
  // Both sides point to the same texture, as with the tubes below, so changing one changes the
  // other. The pillars are two separate pictures.
  texture->rightCylinderTexture = texture->leftCylinderTexture;
  texture->leftTubeTexture = Named(G::Gradient(Shade(metal, 0.5f), metal),
                                   folder + (sweet ? "groove_sweet" : "groove"));
  texture->rightTubeTexture = texture->leftTubeTexture;
  texture->leftPillarTexture =
      Named(G::Gradient(Shade(theme.hall, 1.6f), theme.hall), kDefaultFolder + std::string("uprights_left"));
  texture->rightPillarTexture =
      Named(G::Gradient(Shade(theme.hall, 1.6f), theme.hall), kDefaultFolder + std::string("uprights_right"));
  // Boards run along the lane.
  texture->floorTexture =
      Named(G::Stripes(theme.wood, Shade(theme.wood, 0.88f), 16, true), PathIn(theme, theme.floor));
  texture->backgroundTexture = Named(G::Gradient(Shade(theme.hall, 0.4f), theme.hall),
                                     PathIn(theme, theme.background));
  // The path only names the picture. Dance and sweet share a scoreboard path, yet each gets a
  // board in its own hall colour.
  texture->scoreBoardTexture =
      Named(G::Solid(Shade(theme.hall, 0.6f)), PathIn(theme, theme.scoreBoard));
  texture->scoreBoardColor = theme.scoreBoardColor;
  texture->walkwayTexture =
      Named(G::Stripes(Shade(theme.wood, 0.75f), Shade(theme.wood, 0.65f), 8, true),
            PathIn(theme, theme.walkway));
  texture->wallPicture = Named(G::Stripes(Shade(theme.hall, 1.8f), theme.hall, 5, true),
                               PathIn(theme, theme.wall));
  texture->ballTextures = Balls(theme);
  // Filled in the order of ballTextures, so that one id finds a ball's lane texture and its menu
  // picture.
  for (const auto& ball : texture->ballTextures) texture->ballPictures.push_back(BallPicture::Of(*ball));
  return texture;
}

}  // namespace bowling
