/*
 * Turns a list of screen commands into as few draws as their order allows. Draw sets the GL state
 * once, then Add converts each command into triangles appended to batch_. Use comes before a
 * shape's vertices are appended: when the texture or clip differs, it flushes what has gathered
 * under the old pair and records the new one. Because only consecutive commands share a batch,
 * later commands still paint over earlier ones. The Flush at the end of Draw sends the last batch.
 */
#include "platform/render/GLScreenRenderer.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/GLShaders.h"
#include "platform/render/TextRaster.h"

namespace sv {
namespace {

// Turning (2, 1) by 90 degrees about (1, 1) gives (1, 2). An angle of 0 returns the point exactly,
// free of rounding error.
Vector2 Turn(const Vector2& p, float angle, const Vector2& pivot) {
  if (angle == 0.0f) return p;
  const float c = std::cos(angle * Mathf::Deg2Rad), s = std::sin(angle * Mathf::Deg2Rad);
  const Vector2 d = p - pivot;
  return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

}  // namespace

GLScreenRenderer::GLScreenRenderer(GLTextureCache& textures, RenderBackend::Stats& stats)
    : textures_(textures),
      stats_(stats),
      plain_(kScreenVertexShader, kScreenFragmentShader),
      textured_(kScreenVertexShader, kScreenFragmentShader, {"TEXTURED"}),
      stream_(sizeof(Vertex), {{0, 2, GL_FLOAT, false, offsetof(Vertex, position)},
                               {1, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
                               {2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                               {3, 4, GL_FLOAT, false, offsetof(Vertex, shape)},
                               {4, 1, GL_FLOAT, false, offsetof(Vertex, radius)}}) {}

void GLScreenRenderer::Draw(const std::vector<const ScreenDraw::Command*>& commands, int width,
                            int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  for (GLProgram* program : {&plain_, &textured_}) {
    program->Use();
    glUniform2f(program->Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  }
  glUniform1i(textured_.Uniform("uTexture"), 0);
  // The batch state starts as untextured and unclipped; batch_ itself is already empty, since each
  // Draw ends with a Flush.
  batchTexture_ = 0;
  batchClip_.reset();
  for (const ScreenDraw::Command* command : commands) Add(*command);
  Flush();
  // Left on by a clipped last batch, the scissor test would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void GLScreenRenderer::Add(const ScreenDraw::Command& c) {
  using Kind = ScreenDraw::Kind;
  switch (c.kind) {
    case Kind::Rectangle:
    case Kind::RoundedRectangle: {
      // A tint of plain white texels (a stretched white sprite, the middle of a sliced one)
      // is the tint alone.
      const Vector2 size(std::fabs(c.rect.width), std::fabs(c.rect.height));
      const bool plain = !c.texture || textures_.WhiteOver(c.texture, c.uv, size);
      Use(plain ? nullptr : c.texture, c.clip);
      AddBox({c.rect, c.uv, c.color, c.kind == Kind::RoundedRectangle ? c.radius : 0.0f, c.angle,
              c.pivot});
      break;
    }
    case Kind::Text:
      AddText(c);
      break;
    case Kind::Triangles:
      AddTriangles(c);
      break;
  }
}

void GLScreenRenderer::Use(const TexturePtr& texture, const std::optional<Rect>& clip) {
  const GLuint name = texture ? textures_.Get(texture) : 0;
  // This counts shapes, not batches, so it comes before the early return.
  if (name) ++stats_.sampledShapes;
  if (name == batchTexture_ && clip == batchClip_) return;
  // The flush must run before the fields change, since it draws with the texture and clip they
  // hold.
  Flush();
  batchTexture_ = name;
  batchClip_ = clip;
}

void GLScreenRenderer::AddBox(const Box& box) {
  const Rect& r = box.rect;
  // The radius is held to half the shorter side: a 100 by 20 box asking for 30 gets 10.
  const float radius = std::min({box.radius, std::fabs(r.width) * 0.5f, std::fabs(r.height) * 0.5f});
  const Vector2 half(std::fabs(r.width) * 0.5f, std::fabs(r.height) * 0.5f);
  const Vector2 centre = r.center();
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()},
                              {r.xMin(), r.yMax()}};
  const Vector2 uvs[4] = {{box.uv.xMin(), box.uv.yMin()}, {box.uv.xMax(), box.uv.yMin()},
                          {box.uv.xMax(), box.uv.yMax()}, {box.uv.xMin(), box.uv.yMax()}};
  const Color32 color(box.color);
  for (int i : {0, 1, 2, 0, 2, 3}) {
    const Vector2 p = Turn(corners[i], box.angle, box.pivot);
    // Taken from the unturned corner, so the fragment shader measures the rounded outline along
    // the box's own axes whatever the angle.
    const Vector2 local = corners[i] - centre;
    batch_.push_back({{p.x, p.y}, {uvs[i].x, uvs[i].y}, {color.r, color.g, color.b, color.a},
                      {local.x, local.y, half.x, half.y}, radius});
  }
}

void GLScreenRenderer::AddText(const ScreenDraw::Command& c) {
  using HAlign = ScreenDraw::HAlign;
  using VAlign = ScreenDraw::VAlign;
  const ScreenDraw::TextStyle& s = c.style;
  const TextRaster::Block& block = TextRaster::Get(c.text, s.size, s.bold, s.lineSpacing,
                                                   s.wrap ? c.rect.width : 0.0f, s.hAlign);
  if (!block.texture) return;
  const Vector2 size = block.layout.size;
  float left = c.rect.xMin();
  if (s.hAlign == HAlign::Center) left = c.rect.center().x - size.x * 0.5f;
  if (s.hAlign == HAlign::Right) left = c.rect.xMax() - size.x;
  // Here y runs upwards, so the top edge is yMax. In a rect from 0 to 100, a block 20 high has its
  // top at 60 when in the middle and at 20 when at the bottom.
  float top = c.rect.yMax();
  if (s.vAlign == VAlign::Middle) top = c.rect.center().y + size.y * 0.5f;
  if (s.vAlign == VAlign::Bottom) top = c.rect.yMin() + size.y;
  // Whole pixels keep unrotated glyphs as sharp as they were rendered.
  if (c.angle == 0.0f) {
    left = std::round(left);
    top = std::round(top);
  }
  // Alignment used the layout's size, but the quad takes the texture's, so that one texel covers
  // one pixel.
  const float w = static_cast<float>(block.texture->width());
  const float h = static_cast<float>(block.texture->height());
  Use(block.texture, c.clip);
  AddBox({{left, top - h, w, h}, {0, 0, 1, 1}, s.color, 0.0f, c.angle, c.pivot});
}

void GLScreenRenderer::AddTriangles(const ScreenDraw::Command& c) {
  Use(c.texture, c.clip);
  // An incomplete last triangle is dropped, so 7 vertices give 6. A leftover vertex would
  // otherwise shift the triangles of every shape added after it to the same batch.
  const size_t whole = c.vertices.size() / 3 * 3;
  for (size_t i = 0; i < whole; ++i) {
    const ScreenDraw::Vertex& v = c.vertices[i];
    const Vector2 p = Turn(v.position, c.angle, c.pivot);
    const Color32 color(v.color * c.color);
    // A radius of 0 makes the shader skip its coverage step, so the shape values are only filler.
    batch_.push_back({{p.x, p.y}, {v.uv.x, v.uv.y}, {color.r, color.g, color.b, color.a},
                      {0, 0, 1, 1}, 0.0f});
  }
}

void GLScreenRenderer::Flush() {
  if (batch_.empty()) return;
  if (batchClip_) {
    const Rect& r = *batchClip_;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::floor(r.xMin())), static_cast<GLint>(std::floor(r.yMin())),
              static_cast<GLsizei>(std::ceil(r.width)), static_cast<GLsizei>(std::ceil(r.height)));
  } else {
    // An earlier clipped batch may have left the test on.
    glDisable(GL_SCISSOR_TEST);
  }
  ProgramFor(batchTexture_).Use();
  if (batchTexture_) glBindTexture(GL_TEXTURE_2D, batchTexture_);
  ++stats_.drawCalls;
  stream_.DrawTriangles(batch_.data(), static_cast<GLsizei>(batch_.size()));
  batch_.clear();
}

}  // namespace sv
