#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace sv {

// Screen-space drawing for the UI rooms: a per-frame list of 2D commands drawn over the 3D
// scene (after every camera), by rising sort key and, within one key, in submission order.
//
// Coordinates are screen pixels with the origin at the bottom-left (as Input and Screen use);
// a Rect's (x, y) is its bottom-left corner. UI systems submit during their EngineSystem::Draw()
// from a slot before the drawing system's, which then draws the list in its own Draw().
// When nothing draws (headless runs) recording is off and submissions are dropped at once.
class ScreenDraw {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  struct TextStyle {
    float size = 16.0f;  // font size in pixels
    Color color = Color::white();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool bold = false;
    // Breaks lines at spaces to fit the rect's width; otherwise only at '\n'.
    bool wrap = false;
    float lineSpacing = 1.0f;  // multiplies the font's line height
  };

  struct Vertex {
    Vector2 position;  // screen pixels
    Vector2 uv;
    Color color = Color::white();
  };

  enum class Kind {
    Rectangle,         // rect filled with color, times texture (sampled over uv) when set
    RoundedRectangle,  // the same with corners rounded by radius pixels (antialiased)
    Text,              // text laid out in rect by style (style.color is the colour)
    Triangles,         // free 2D triangles (every three vertices), times color and texture
  };

  struct Command {
    Kind kind = Kind::Rectangle;
    Rect rect;
    Color color = Color::white();
    TexturePtr texture;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    float radius = 0.0f;
    std::string text;
    TextStyle style;
    std::vector<Vertex> vertices;
    // Rotation of rect (or of the vertices) in degrees counter-clockwise about pivot.
    float angle = 0.0f;
    Vector2 pivot;
    // Pixels outside the clip rect are not drawn. Submit() intersects it with the clip stack.
    std::optional<Rect> clip;
    int sortKey = 0;
  };

  // Adds a command as it stands, after applying the current state: its clip is intersected
  // with the clip stack, its colours' alpha multiplied by the alpha stack, and sortKey set from
  // SetSortKey().
  static void Submit(Command command);

  static void Fill(const Rect& rect, const Color& color);
  static void Image(const Rect& rect, const TexturePtr& texture, const Color& tint = Color::white(),
                    const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
  static void RoundedRect(const Rect& rect, float radius, const Color& color,
                          const TexturePtr& texture = nullptr);
  static void Text(const Rect& rect, std::string_view text, const TextStyle& style);

  // State stamped on the following submissions of this frame; all reset when a frame begins.
  // A canvas sets its sorting order as the key before drawing its tree.
  static void SetSortKey(int key);
  static int sortKey();
  // Nested clips intersect; nested alphas multiply.
  static void PushClip(const Rect& clip);
  static void PopClip();
  static void PushAlpha(float alpha);
  static void PopAlpha();

  // Text size in pixels as Text() would lay it out: the widest line and the height of all lines.
  // Works headless too (the font is read without a window). With maxWidth > 0 lines wrap.
  static Vector2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
  // Height of one line at this size (before lineSpacing).
  static float LineHeight(float size, bool bold = false);

  // Recording is switched on by the drawing backend; tests may switch it on to read Commands().
  // Switching it either way starts an empty list.
  static void SetRecording(bool on);
  static bool recording();
  // This frame's commands in submission order (the list empties when the next frame submits).
  static const std::vector<Command>& Commands();
  // The commands in drawing order.
  static std::vector<const Command*> Sorted();
  // Empties the list and resets the state (a new application's drawing system does so, since
  // its frames count from the start again).
  static void Clear();
};

}  // namespace sv
