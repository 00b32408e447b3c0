/*
 * Paints small textures on the CPU by asking a function for the colour of each pixel. Paint() runs
 * the loop for the patterned pictures, and the callers then set the name and any sampling modes.
 * Disc() goes on to Print(), which blends rendered glyphs over the finished pixels. Rows count
 * upwards from the bottom of the texture, which is why Print() flips the glyph rows.
 */
#include "platform/render/GeneratedTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/render/Font.h"

namespace sv {
namespace {

// Alpha is interpolated along with the colour channels.
Color32 Mix(Color32 a, Color32 b, float t) { return Color32(Color::Lerp(Color(a), Color(b), t)); }

// Coverage of a pixel by a disc of `radius` about the centre, with a one-pixel soft rim.
float DiscCoverage(int x, int y, int size, float radius) {
  // Distances are taken from pixel centres. Coverage is 1 up to half a pixel inside the radius,
  // 0.5 on it and 0 from half a pixel outside.
  const float c = size * 0.5f;
  const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
  return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

}  // namespace

// Blends the label's coverage onto the texture, centred, scaled down to fit `fit` pixels.
void GeneratedTextures::Print(Texture& texture, std::string_view label, Color32 ink, float fit) {
  // Starts at four fifths of the fit and shrinks a pixel at a time. It stops at 4, so a very long
  // label may still be wider than the fit.
  int pixels = static_cast<int>(fit * 0.8f);
  while (pixels > 4 && Font::Width(label, pixels, true) > fit) --pixels;
  Font::Coverage glyphs = Font::Render(label, pixels, true);
  const int left = (texture.width() - glyphs.width) / 2;
  // This is the row just above the label. With 128 texture rows and 20 glyph rows it is 74, so the
  // glyphs fill rows 73 down to 54.
  const int top = (texture.height() + glyphs.height) / 2;
  for (int y = 0; y < glyphs.height; ++y) {
    for (int x = 0; x < glyphs.width; ++x) {
      const float a = glyphs.alpha[static_cast<size_t>(y) * glyphs.width + x] / 255.0f;
      if (a <= 0) continue;
      const int px = left + x, py = top - 1 - y;
      Color32 under = texture.GetPixel(px, py);
      Color32 over = Mix(under, ink, a);
      // Taking the larger alpha lets ink show on clear ground without making an opaque ground
      // see-through.
      over.a = std::max(under.a, static_cast<uint8_t>(a * ink.a));
      texture.SetPixel(px, py, over);
    }
  }
}

namespace {

template <class F>
TexturePtr Paint(int width, int height, F&& colorAt) {
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < texture->height(); ++y) {
    for (int x = 0; x < texture->width(); ++x) texture->SetPixel(x, y, colorAt(x, y));
  }
  return texture;
}

}  // namespace

TexturePtr GeneratedTextures::Solid(Color32 color, int size) {
  auto texture = std::make_shared<Texture>(size, size, color);
  texture->SetName("solid");
  return texture;
}

TexturePtr GeneratedTextures::Gradient(Color32 from, Color32 to, bool horizontal, int size) {
  // At least two steps keep the divisor steps - 1 above zero. With 64 steps, pixel 0 is exactly
  // `from` and pixel 63 exactly `to`.
  const int steps = std::max(size, 2);
  auto texture = Paint(horizontal ? steps : 2, horizontal ? 2 : steps, [&](int x, int y) {
    return Mix(from, to, static_cast<float>(horizontal ? x : y) / (steps - 1));
  });
  texture->SetName("gradient");
  return texture;
}

TexturePtr GeneratedTextures::Stripes(Color32 a, Color32 b, int count, bool vertical, int size) {
  const int bands = std::max(count, 1);
  auto texture = Paint(size, size, [&](int x, int y) {
    // With size 64 and 4 bands, pixels 0 to 15 give band 0 and take a, and 16 to 31 give band 1
    // and take b. An odd count puts two a bands side by side where the texture repeats.
    return ((vertical ? x : y) * bands / size) % 2 == 0 ? a : b;
  });
  texture->wrapMode = TextureWrap::Repeat;
  texture->filterMode = TextureFilter::Point;
  texture->SetName("stripes");
  return texture;
}

TexturePtr GeneratedTextures::Disc(std::string_view label, Color32 disc, Color32 ink, int size) {
  // The one-pixel margin leaves room for the soft rim: at size 128 the radius is 63, and the
  // outermost pixels, at least 63.5 from the centre, come out clear.
  const float radius = size * 0.5f - 1.0f;
  auto texture = Paint(size, size, [&](int x, int y) {
    Color32 c = disc;
    // Only alpha fades, so filtering at the rim blends in no foreign colour.
    c.a = static_cast<uint8_t>(disc.a * DiscCoverage(x, y, size, radius));
    return c;
  });
  if (!label.empty()) Print(*texture, label, ink, radius * 1.3f);
  texture->SetName("disc " + std::string(label));
  return texture;
}

TexturePtr GeneratedTextures::SoftDot(int size) {
  auto texture = Paint(size, size, [&](int x, int y) {
    const float c = size * 0.5f;
    const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
    const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
    // The square root holds the dot brighter towards its rim: three quarters of the way out, a is
    // 0.25 and the alpha 127 instead of 63.
    return Color32(255, 255, 255, static_cast<uint8_t>(255 * std::sqrt(a)));
  });
  texture->SetName("soft dot");
  return texture;
}

}  // namespace sv
