/*
 * Keeps GL copies of textures, keyed by texture id, and compares version numbers to decide when to
 * upload again. Ordinary textures pass through Get() and Load(), while render textures are sent to
 * a GLTarget of their own. Each upload also gets a table of its non-white texels, from which
 * WhiteOver() answers with four lookups. Entries hold weak pointers, so the cache keeps no texture
 * alive, and Sweep() must be called from outside to free the leftovers.
 */
#include "platform/render/GLTextureCache.h"

#include <algorithm>
#include <cmath>

namespace sv {
namespace {

// 1 << 20 is 1048576 texels, so a 1024x1024 texture is still counted and anything larger gets an
// empty table.
constexpr int kMostCountedTexels = 1 << 20;

// Builds a summed-area table one texel wider and higher than the texture. Each cell is the count
// in the cell of the row before plus the running count of this row. For a 2x1 texture of white
// then black, the second table row reads 0, 0, 1.
std::vector<uint32_t> CountNotWhite(const Texture& texture) {
  const int w = texture.width(), h = texture.height();
  if (w * h > kMostCountedTexels) return {};
  const Color32 white(255, 255, 255, 255);
  const auto stride = static_cast<size_t>(w) + 1;
  std::vector<uint32_t> table(stride * (static_cast<size_t>(h) + 1), 0);
  const auto& pixels = texture.pixels();
  for (int y = 0; y < h; ++y) {
    uint32_t row = 0;
    for (int x = 0; x < w; ++x) {
      row += pixels[static_cast<size_t>(y) * w + x] == white ? 0 : 1;
      table[(y + 1) * stride + x + 1] = table[y * stride + x + 1] + row;
    }
  }
  return table;
}

// The texels [first, last] along one axis that a bilinear filter reaches from texture
// coordinates in [from, to]; false when a repeating texture would wrap around.
bool Reached(float from, float to, int size, bool repeat, int& first, int& last) {
  if (!std::isfinite(from) || !std::isfinite(to)) return false;
  // Texel centres lie at half positions, so a sample mixes texel floor(u * size - 0.5) with the
  // next one. With size 4, from 0.25 to 0.5 reaches texels 0 to 2. This range also covers what
  // nearest filtering reads.
  const float lowest = std::floor(from * size - 0.5f), highest = std::floor(to * size - 0.5f) + 1;
  const float edge = static_cast<float>(size - 1);
  // Even the full range 0 to 1 wraps: its lowest texel is floor(-0.5) = -1, so a repeating texture
  // is turned down there.
  if (repeat && (lowest < 0 || highest > edge)) return false;
  // Clamping matches GL_CLAMP_TO_EDGE, and doing it before the cast keeps huge coordinates within
  // int.
  first = static_cast<int>(std::clamp(lowest, 0.0f, edge));
  last = static_cast<int>(std::clamp(highest, 0.0f, edge));
  return true;
}

}  // namespace

GLTextureCache::GLTextureCache() { white_ = Load(Texture(1, 1), 0); }

GLTextureCache::~GLTextureCache() {
  glDeleteTextures(1, &white_);
  for (auto& [id, upload] : uploads_) glDeleteTextures(1, &upload.name);
}

GLuint GLTextureCache::Load(const Texture& texture, GLuint name) {
  if (!name) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows of four-byte pixels need no padding, but one-byte alignment keeps odd widths safe.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.pixels().data());
  const bool smooth = texture.filterMode == TextureFilter::Bilinear;
  // The mipmaps are made from the level just uploaded, so they must be rebuilt on each load; the
  // minifying filter below needs the full chain.
  if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = texture.wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return name;
}

GLuint GLTextureCache::Get(const TexturePtr& texture) {
  if (!texture) return white_;
  // Render textures are picked out first and never enter uploads_; their pixels live in the
  // framebuffer's colour texture.
  if (auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
    return Target(target).colorTexture();
  }
  // A new entry has name 0, which makes Load() generate one. Later uploads refill the same name,
  // so it stays valid until the entry is swept.
  Upload& upload = uploads_[texture->id()];
  if (upload.version != texture->version()) {
    upload.owner = texture;
    upload.name = Load(*texture, upload.name);
    upload.version = texture->version();
    upload.notWhite = CountNotWhite(*texture);
  }
  return upload.name;
}

bool GLTextureCache::WhiteOver(const TexturePtr& texture, const Rect& uv, const Vector2& pixels) {
  // Brings the table up to date before it is read. A render texture gets no entry here, so the
  // answer for it is false. The texture must not be null.
  Get(texture);
  auto it = uploads_.find(texture->id());
  if (it == uploads_.end() || it->second.notWhite.empty()) return false;
  const std::vector<uint32_t>& table = it->second.notWhite;
  const int w = texture->width(), h = texture->height();
  const float u0 = std::min(uv.xMin(), uv.xMax()), u1 = std::max(uv.xMin(), uv.xMax());
  const float v0 = std::min(uv.yMin(), uv.yMax()), v1 = std::max(uv.yMin(), uv.yMax());
  const bool mipmapped = texture->filterMode == TextureFilter::Bilinear;
  // With 64 texels across and u from 0 to 0.5, the rect holds 32 texels and needs at least 32
  // screen pixels.
  if (mipmapped && (pixels.x < (u1 - u0) * w || pixels.y < (v1 - v0) * h)) return false;
  const bool repeat = texture->wrapMode == TextureWrap::Repeat;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!Reached(u0, u1, w, repeat, x0, x1) || !Reached(v0, v1, h, repeat, y0, y1)) return false;
  const auto stride = static_cast<size_t>(w) + 1;
  auto at = [&](int x, int y) { return table[static_cast<size_t>(y) * stride + x]; };
  // Inclusion and exclusion of four corners gives the count inside the rect. The last texels are
  // inclusive, hence the + 1, and unsigned wrap-around on the way cancels out.
  return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0) == 0;
}

GLTarget& GLTextureCache::Target(const std::shared_ptr<RenderTexture>& texture) {
  RenderTarget& entry = targets_[texture->id()];
  if (!entry.target) {
    entry.owner = texture;
    // The target sits behind a pointer, so the returned reference survives rehashing of the map
    // and ends when Sweep() drops the entry.
    entry.target = std::make_unique<GLTarget>();
  }
  entry.target->Resize(texture->width(), texture->height());
  return *entry.target;
}

void GLTextureCache::Sweep() {
  std::erase_if(uploads_, [](const auto& e) {
    if (!e.second.owner.expired()) return false;
    glDeleteTextures(1, &e.second.name);
    return true;
  });
  // No GL call is needed here, because destroying the entry runs the GLTarget destructor.
  std::erase_if(targets_, [](auto& e) { return e.second.owner.expired(); });
}

}  // namespace sv
