/*
 * Paints ball textures in code and wraps them in materials. Paint walks the texels, Direction
 * turns each into a point on the unit sphere, and the kind's painter picks a colour from that
 * point, so patterns follow the ball's surface rather than the flat image. Cover keeps one
 * finished texture per kind, which the materials share.
 */
#include "hub/ballpump/BallLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace hub {
namespace {

using sv::Color32;
using sv::Vector3;

constexpr int kWidth = 256;
constexpr int kHeight = 128;
// Has to equal the number of BallKind values, because the enum value indexes the cover, painter
// and name arrays directly.
constexpr int kKinds = 6;

const Color32 kWhite{245, 245, 240, 255};
const Color32 kInk{30, 30, 34, 255};

// The point of the unit sphere that the texel (u, v) covers on the primitive sphere.
Vector3 Direction(float u, float v) {
  // v is linear in height, not in latitude: v = 0.75 gives y = 0.5 and a ring radius of about
  // 0.87. The clamp keeps the square root's argument from going negative.
  const float y = std::clamp(2 * v - 1, -1.0f, 1.0f);
  const float ring = std::sqrt(1 - y * y);
  const float phi = 2 * sv::Mathf::PI * u;
  return {ring * std::cos(phi), y, ring * std::sin(phi)};
}

// Pentagon patches around the twelve corners of an icosahedron.
Color32 Football(const Vector3& d, float) {
  static const std::array<Vector3, 12> corners = [] {
    // The golden ratio, which places these twelve points at the corners of a regular icosahedron.
    const float g = (1 + std::sqrt(5.0f)) / 2;
    std::array<Vector3, 12> c{Vector3(-1, g, 0),  Vector3(1, g, 0),   Vector3(-1, -g, 0),
                              Vector3(1, -g, 0),  Vector3(0, -1, g),  Vector3(0, 1, g),
                              Vector3(0, -1, -g), Vector3(0, 1, -g),  Vector3(g, 0, -1),
                              Vector3(g, 0, 1),   Vector3(-g, 0, -1), Vector3(-g, 0, 1)};
    for (Vector3& corner : c) corner = corner.normalized();
    return c;
  }();
  for (const Vector3& corner : corners) {
    // Both vectors have unit length, so the dot product is the cosine of the angle between them:
    // above 0.94 means within about 20 degrees of a corner. Corners lie about 63 degrees apart, so
    // patches never touch.
    if (Vector3::Dot(d, corner) > 0.94f) return kInk;
  }
  return kWhite;
}

Color32 Basketball(const Vector3& d, float) {
  constexpr float kLine = 0.025f;
  // Two straight seams cross at right angles, and a curved pair bends with height: |z| is 0.62 at
  // the equator and 0.695 at y = 0.5.
  const bool seam = std::abs(d.y) < kLine || std::abs(d.x) < kLine ||
                    std::abs(std::abs(d.z) - (0.62f + 0.3f * d.y * d.y)) < kLine;
  return seam ? kInk : Color32{226, 106, 32, 255};
}

// Seams down its length and white laces along the top.
Color32 RugbyBall(const Vector3& d, float) {
  if (std::abs(d.x) < 0.02f) return Color32{70, 34, 16, 255};
  // Adding 2 keeps the fmod argument positive, since z goes down to -1; laces then repeat every
  // 0.2 along z, each 0.07 wide.
  const bool lace = d.y > 0 && std::abs(d.x) < 0.14f && std::fmod(d.z + 2, 0.2f) < 0.07f;
  return lace ? kWhite : Color32{150, 74, 34, 255};
}

// Panels by the axis the point faces most, with seams where two panels meet.
Color32 Volleyball(const Vector3& d, float) {
  const std::array<float, 3> a{std::abs(d.x), std::abs(d.y), std::abs(d.z)};
  const auto top = std::max_element(a.begin(), a.end());
  std::array<float, 3> rest = a;
  // With the largest part cleared, the next maximum is the runner-up. Parts of 0.70 and 0.68
  // differ by 0.02, which makes a seam.
  rest[top - a.begin()] = 0;
  if (*top - *std::max_element(rest.begin(), rest.end()) < 0.04f) return kInk;
  static const std::array<Color32, 3> panels{kWhite, Color32{250, 200, 36, 255},
                                             Color32{36, 84, 196, 255}};
  return panels[top - a.begin()];
}

Color32 BeachBall(const Vector3& d, float u) {
  if (std::abs(d.y) > 0.93f) return kWhite;
  static const std::array<Color32, 6> gores{Color32{226, 44, 44, 255},  kWhite,
                                            Color32{40, 104, 222, 255}, Color32{252, 214, 40, 255},
                                            Color32{48, 176, 76, 255},  kWhite};
  // Six equal slices around the axis: u = 0.5 gives index 3, the yellow one. The modulo brings u =
  // 1 back to the first slice.
  return gores[static_cast<size_t>(u * gores.size()) % gores.size()];
}

Color32 TennisBall(const Vector3& d, float u) {
  // Two full waves fit around the ball, so the seam meets itself where u wraps from 1 to 0.
  const float seam = 0.62f * std::cos(4 * sv::Mathf::PI * u);
  return std::abs(d.y - seam) < 0.05f ? kWhite : Color32{204, 226, 52, 255};
}

using Painter = std::function<Color32(const Vector3&, float)>;

sv::TexturePtr Paint(const Painter& painter) {
  auto texture = std::make_shared<sv::Texture>(kWidth, kHeight);
  texture->wrapMode = sv::TextureWrap::Repeat;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Samples at texel centres, so u and v stay strictly between 0 and 1.
      const float u = (x + 0.5f) / kWidth;
      texture->SetPixel(x, y, painter(Direction(u, (y + 0.5f) / kHeight), u));
    }
  }
  return texture;
}

sv::TexturePtr Cover(BallKind kind) {
  static std::array<sv::TexturePtr, kKinds> covers;
  static const std::array<Painter, kKinds> painters{Football,   Basketball, RugbyBall,
                                                    Volleyball, BeachBall,  TennisBall};
  // Painted on first request and kept for the rest of the run, so later balls of the kind skip the
  // per-texel work.
  auto& cover = covers[static_cast<size_t>(kind)];
  if (!cover) {
    cover = Paint(painters[static_cast<size_t>(kind)]);
    cover->SetName(BallLooks::Name(kind));
  }
  return cover;
}

}  // namespace

std::string BallLooks::Name(BallKind kind) {
  static const std::array<const char*, kKinds> names{"Football",   "Basketball", "RugbyBall",
                                                     "Volleyball", "BeachBall",  "TennisBall"};
  return names[static_cast<size_t>(kind)];
}

sv::MaterialPtr BallLooks::Material(BallKind kind) {
  auto material = std::make_shared<sv::Material>();
  material->name = Name(kind);
  material->mainTexture = Cover(kind);
  return material;
}

}  // namespace hub
