/*
 * Puts team, kit and player pictures on UI textures. Logo, Uniform and Photo each build a resource
 * path, a cache key and a drawing callback and pass them to Show, which prefers an image file and
 * otherwise runs the callback through Cached. The drawing code paints on a transparent square with
 * Fill, one shape after another, so a later shape covers an earlier one. Shapes are predicates
 * that tell whether a point lies inside, in pixel units with y running up.
 */
#include "baseball/shell/TeamPictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "baseball/field/KitMaterials.h"
#include "baseball/foundation/save/RosterData.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "platform/math/Color.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/resources/Resources.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {
namespace {

using sv::Color;
using sv::Color32;
using Inside = std::function<bool(float x, float y)>;

// The shapes below are written in absolute pixels for this size: a circle of radius 62 about (64,
// 64) leaves a margin of 2. Changing the size means rescaling all their numbers.
constexpr int kSize = 128;
constexpr int kSamples = 4;  // per side of a pixel, for soft edges

// The teams' colours by logo art id (0 the user's team); further ids wrap around.
const std::array<std::pair<Color, Color>, 18> kTeamColors = {{
    {{0.1f, 0.2f, 0.5f}, {0.98f, 0.78f, 0.25f}},  {{0.08f, 0.45f, 0.6f}, {0.95f, 0.95f, 0.92f}},
    {{0.2f, 0.4f, 0.18f}, {0.9f, 0.75f, 0.45f}},  {{0.7f, 0.22f, 0.1f}, {0.15f, 0.12f, 0.1f}},
    {{0.3f, 0.32f, 0.36f}, {0.95f, 0.6f, 0.15f}}, {{0.55f, 0.1f, 0.15f}, {0.95f, 0.92f, 0.85f}},
    {{0.12f, 0.12f, 0.14f}, {0.85f, 0.15f, 0.15f}}, {{0.45f, 0.2f, 0.6f}, {0.98f, 0.82f, 0.3f}},
    {{0.05f, 0.5f, 0.4f}, {0.1f, 0.15f, 0.3f}},   {{0.85f, 0.45f, 0.1f}, {0.1f, 0.1f, 0.15f}},
    {{0.15f, 0.3f, 0.75f}, {0.95f, 0.95f, 0.95f}}, {{0.6f, 0.5f, 0.15f}, {0.15f, 0.2f, 0.15f}},
    {{0.75f, 0.1f, 0.1f}, {0.95f, 0.95f, 0.9f}},  {{0.25f, 0.55f, 0.85f}, {0.1f, 0.2f, 0.45f}},
    {{0.35f, 0.2f, 0.12f}, {0.95f, 0.8f, 0.5f}},  {{0.1f, 0.35f, 0.3f}, {0.9f, 0.9f, 0.85f}},
    {{0.5f, 0.5f, 0.55f}, {0.55f, 0.1f, 0.15f}},  {{0.9f, 0.7f, 0.1f}, {0.15f, 0.15f, 0.35f}},
}};

const Color kSkin[2] = {{0.95f, 0.78f, 0.64f}, {0.55f, 0.37f, 0.25f}};

// Blends `color` over the pixels of the shape, by how much of each pixel it covers.
void Fill(sv::Texture& texture, Color32 color, const Inside& inside) {
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of the sub-cells, at offsets 0.125, 0.375, 0.625 and 0.875.
          // The predicate therefore runs 16 times for each pixel.
          hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
        }
      }
      if (hits == 0) continue;
      // Coverage times the colour's own alpha: 8 hits of 16 with an opaque colour give 0.5.
      const float a = static_cast<float>(hits) / (kSamples * kSamples) * (color.a / 255.0f);
      const Color32 under = texture.GetPixel(x, y);
      Color32 over(Color::Lerp(Color(under), Color(color), a));
      // Alpha is worked out apart from the blend so that painting never makes a pixel more
      // transparent. With a at 0.5, an empty pixel goes to 127 and a second such pass takes it to
      // 191, while an opaque one stays at 255.
      over.a = static_cast<uint8_t>(std::min(255.0f, under.a + a * (255 - under.a)));
      texture.SetPixel(x, y, over);
    }
  }
}

Inside Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) <= r; };
}

// Scales the offsets by the radii and tests against the unit circle. The centre may lie off the
// texture, as it does for the shoulders in Portrait.
Inside Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
  };
}

// The even-odd rule over a closed outline of points (x, y), y running up.
Inside Polygon(std::vector<std::pair<float, float>> points) {
  return [points = std::move(points)](float x, float y) {
    bool in = false;
    // j trails i and starts at the last point, so the closing edge from last to first is tested
    // too. An empty list skips the loop and contains nothing.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      // The first test must stay in front: it is false for a horizontal edge, which keeps the
      // division by yj - yi away from zero. Each edge crossed to the right of the point flips the
      // result.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

// The intersection of two shapes, used to clip one by another; b is asked only where a holds.
Inside Both(Inside a, Inside b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}

sv::TexturePtr Blank(const std::string& name) {
  auto texture = std::make_shared<sv::Texture>(kSize, kSize, Color32(0, 0, 0, 0));
  texture->SetName(name);
  return texture;
}

// The key has to name everything the drawing depends on, because a later call with the same key
// gets the first picture back. Entries stay for the life of the program. A null result is not
// remembered, so the next call draws again.
sv::TexturePtr Cached(const std::string& key, const std::function<sv::TexturePtr()>& draw) {
  static std::map<std::string, sv::TexturePtr> drawn;
  sv::TexturePtr& slot = drawn[key];
  if (!slot) slot = draw();
  return slot;
}

bool HasFile(const std::string& path) {
  return sv::Resources::Find(path + ".png") || sv::Resources::Find(path + ".jpg");
}

// The file at `path` when the data holds one, else the picture drawn once under `key`.
void Show(sv::UITexture* texture, const std::string& path, const std::string& key,
          const std::function<sv::TexturePtr()>& draw) {
  // Tested first, so no picture is drawn and cached for a missing widget.
  if (!texture) return;
  if (HasFile(path)) texture->SetTexturePath(path);
  else texture->SetMainTexture(Cached(key, draw));
}

// A kit's colour from the match's own kit materials, so the shirt matches what the players wear.
Color KitColor(const std::string& path, Color fallback) {
  const sv::MaterialPtr material = KitMaterials::Load(path);
  return material ? material->color : fallback;
}

}  // namespace

// The sign is dropped before the remainder: id 20 gives entry 2 and id -1 gives entry 1.
TeamPictures::Colors TeamPictures::TeamColors(int artId) {
  const auto& pair = kTeamColors[static_cast<size_t>(std::abs(artId)) % kTeamColors.size()];
  return {Color32(pair.first), Color32(pair.second)};
}

std::string TeamPictures::Initials(const std::string& name) {
  std::string initials;
  std::istringstream words(name);
  // Extraction skips white space, so a word is never empty and word[0] exists. "New York City
  // Bats" gives "NYC"; an empty name gives an empty string.
  for (std::string word; words >> word && initials.size() < 3;) {
    initials += static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  }
  return initials;
}

sv::TexturePtr TeamPictures::Emblem(int artId, const std::string& name) {
  const Colors colors = TeamColors(artId);
  sv::TexturePtr texture = Blank("emblem " + name);
  Fill(*texture, colors.trim, Circle(64, 64, 62));
  // The smaller disc over the larger leaves a trim rim 5 pixels wide.
  Fill(*texture, colors.main, Circle(64, 64, 57));
  Fill(*texture, colors.trim, [](float x, float y) {
    const float d = std::hypot(x - 64, y - 64);
    return d >= 47 && d <= 50;
  });
  sv::GeneratedTextures::Print(*texture, Initials(name), colors.trim, 76);
  return texture;
}

sv::TexturePtr TeamPictures::Shirt(int artId) {
  const std::string n = std::to_string(artId);
  const Color32 jersey(KitColor("Uniform/uniform" + n, Color::white()));
  const Color32 trim(KitColor("Cap/cap" + n, Color(0.1f, 0.14f, 0.36f)));
  sv::TexturePtr texture = Blank("shirt " + n);
  const Inside body = Polygon({{48, 116}, {26, 108}, {4, 82}, {20, 66}, {32, 76}, {32, 8},
                               {96, 8},   {96, 76}, {108, 66}, {124, 82}, {102, 108}, {80, 116},
                               {64, 100}});
  Fill(*texture, trim, body);
  // The same outline drawn slightly inside the first. Its hem is at y 11 instead of 8, for
  // instance, which leaves a band of trim showing as the border.
  const Inside inner = Polygon({{50, 112}, {28, 104}, {9, 82}, {20, 71}, {35, 82}, {35, 11},
                                {93, 11},  {93, 82}, {108, 71}, {119, 82}, {100, 104}, {78, 112},
                                {64, 96}});
  Fill(*texture, jersey, inner);
  // Sleeve cuffs in the trim colour.
  Fill(*texture, trim, Both(inner, [](float x, float y) { return std::abs((x - 4) - (82 - y)) < 9 && x < 30; }));
  // The band follows x - y = 42, the line through the right sleeve's end points (124, 82) and
  // (108, 66). Clipping with `inner` keeps the border intact, and x > 98 keeps the band off the
  // body of the shirt.
  Fill(*texture, trim, Both(inner, [](float x, float y) { return std::abs((124 - x) - (82 - y)) < 9 && x > 98; }));
  sv::GeneratedTextures::Print(*texture, "7", trim, 40);
  return texture;
}

sv::TexturePtr TeamPictures::Portrait(const PlayerData& player, int teamArtId) {
  const Colors colors = TeamColors(teamArtId);
  // Any Skin value other than 0 takes the second tone, so the index stays within the array.
  const Color32 skin(kSkin[player.Skin == 0 ? 0 : 1]);
  sv::TexturePtr texture = Blank("portrait " + std::to_string(player.Photo));
  Fill(*texture, Color32(Color::Lerp(Color(colors.trim), Color::white(), 0.55f)), Circle(64, 64, 62));
  const Inside frame = Circle(64, 64, 62);
  // The ellipse is centred below the picture, so only its top, up to y 46, shows as shoulders.
  // `frame` cuts it to the round backdrop.
  Fill(*texture, colors.main, Both(frame, Ellipse(64, -4, 54, 50)));
  Fill(*texture, colors.trim, Both(frame, Polygon({{50, 46}, {78, 46}, {64, 30}})));
  Fill(*texture, skin, Polygon({{54, 56}, {74, 56}, {72, 42}, {64, 34}, {56, 42}}));
  Fill(*texture, skin, Ellipse(64, 72, 22, 26));
  // The cap: its crown over the head and its peak seen from the front.
  Fill(*texture, colors.main, Both(Ellipse(64, 80, 24, 24), [](float, float y) { return y >= 84; }));
  // Drawn last: the peak spans y 80 to 88 and hides the straight cut of the crown at 84.
  Fill(*texture, colors.trim, Ellipse(64, 84, 25, 4));
  return texture;
}

void TeamPictures::Logo(sv::UITexture* texture, const RosterData& team) {
  const std::string name = team.Name.value_or("");
  const std::string path = "Logo/logo" + std::to_string(team.ArtId);
  // The name is in the key because the emblem prints its initials, so teams sharing an art id do
  // not share a picture.
  Show(texture, path, path + " " + name, [&] { return Emblem(team.ArtId, name); });
}

void TeamPictures::Uniform(sv::UITexture* texture, int artId) {
  const std::string path = "Clothes/" + std::to_string(artId);
  Show(texture, path, path, [artId] { return Shirt(artId); });
}

void TeamPictures::Photo(sv::UITexture* texture, const PlayerData& player, const RosterData* team) {
  const int art = team ? team->ArtId : 0;
  const std::string path = "Player/" + std::to_string(player.Photo);
  // The drawn portrait varies with team colours and skin as well as the photo number. Photo 12 in
  // art 3 with skin 1 is kept under "Player/12 3 1".
  Show(texture, path, path + " " + std::to_string(art) + " " + std::to_string(player.Skin),
       [&] { return Portrait(player, art); });
}

}  // namespace baseball
