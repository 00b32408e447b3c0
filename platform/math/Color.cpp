/*
 * Converts colours between RGB and HSV and parses hex text. Both HSV directions split the hue
 * circle into six sectors, and parsing gathers bytes in a Color32 before converting them to
 * floats.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color32.h"

namespace sv {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float high = std::max({rgb.r, rgb.g, rgb.b});
  const float low = std::min({rgb.r, rgb.g, rgb.b});
  const float range = high - low;
  v = high;
  s = high > 0.0f ? range / high : 0.0f;
  if (range <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sixths;
  if (high == rgb.r) {
    // Negative when blue exceeds green: (1, 0, 0.5) gives -0.5, which Repeat wraps to a hue of
    // about 0.917.
    sixths = (rgb.g - rgb.b) / range;
  } else if (high == rgb.g) {
    sixths = 2.0f + (rgb.b - rgb.r) / range;
  } else {
    sixths = 4.0f + (rgb.r - rgb.g) / range;
  }
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
  // Repeat can return exactly 1 through rounding, which is the same red as 0.
  if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  const float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
  const float chroma = v * s;
  // The middle channel climbs and falls between sectors: hue 0.25 at full saturation and value
  // gives sixths 1.5 and rising 0.5, so (0.5, 1, 0).
  const float rising = chroma * (1.0f - std::fabs(std::fmod(sixths, 2.0f) - 1.0f));
  const float low = v - chroma;
  Color c;
  // Should Repeat return 1, sixths is 6; the cap puts it in the last sector, where rising is 0 and
  // the result is red.
  switch (std::min(static_cast<int>(sixths), 5)) {
    case 0: c = {chroma, rising, 0}; break;
    case 1: c = {rising, chroma, 0}; break;
    case 2: c = {0, chroma, rising}; break;
    case 3: c = {0, rising, chroma}; break;
    case 4: c = {rising, 0, chroma}; break;
    default: c = {chroma, 0, rising}; break;
  }
  c = Color(c.r + low, c.g + low, c.b + low, 1.0f);
  return hdr ? c : Color::Min(c, Color::one());
}

bool Color::TryParseHex(std::string_view text, Color& color) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour.
  unsigned char channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    channels[i / 2] = static_cast<unsigned char>(high * 16 + low);
  }
  color = Color32(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace sv
