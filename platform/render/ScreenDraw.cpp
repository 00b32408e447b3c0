/*
 * Collects 2D draw commands in one static state stamped with a frame number. The shape and text
 * calls fill in a Command and hand it to Submit(), which applies the clip stack, the alpha stack
 * and the sort key before storing it. Submitting, pushing and reading go through Current(), which
 * empties the list and both stacks once the frame number has moved on, so clips, alphas and keys
 * have to be set again in each frame. Sorted() then gives the stored commands in drawing order.
 */
#include "platform/render/ScreenDraw.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/time/Time.h"

namespace sv {
namespace {

struct State {
  bool recording = false;
  int frame = -1;
  int sortKey = 0;
  std::vector<Rect> clips;
  std::vector<float> alphas;
  std::vector<ScreenDraw::Command> commands;
};

State& S() {
  static State state;
  return state;
}

// Leaves `recording` alone, so that switch outlasts the frame change that wipes the rest.
void Reset(State& s) {
  s.frame = Time::frameCount();
  s.sortKey = 0;
  s.clips.clear();
  s.alphas.clear();
  s.commands.clear();
}

// The list and the state belong to one frame: the first call of a new frame starts afresh.
State& Current() {
  State& s = S();
  if (s.frame != Time::frameCount()) Reset(s);
  return s;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.xMin(), b.xMin());
  const float yMin = std::max(a.yMin(), b.yMin());
  // The outer max keeps rects that do not meet from giving a negative width: x ranges 0..10 and
  // 20..30 give xMin 20 and xMax max(20, 10) = 20, an empty rect.
  const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
  const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// An unmatched pop is a fault of the caller; the stack stays as it was.
template <class T>
void Pop(std::vector<T>& stack, const char* use) {
  if (stack.empty()) Debug::LogError(std::string("ScreenDraw.") + use + " with nothing pushed");
  else stack.pop_back();
}

float StackAlpha(const State& s) {
  // An empty stack gives 1, which changes nothing; pushes of 0.5 and 0.5 give 0.25.
  float alpha = 1.0f;
  for (float a : s.alphas) alpha *= a;
  return alpha;
}

}  // namespace

void ScreenDraw::Submit(Command command) {
  State& s = Current();
  if (!s.recording) return;
  // The top of the stack is enough, since PushClip() has already cut it down by the clips below
  // it.
  if (!s.clips.empty()) command.clip = command.clip ? Intersect(*command.clip, s.clips.back()) : s.clips.back();
  const float alpha = StackAlpha(s);
  command.color.a *= alpha;
  command.style.color.a *= alpha;
  for (Vertex& v : command.vertices) v.color.a *= alpha;
  command.sortKey = s.sortKey;
  s.commands.push_back(std::move(command));
}

void ScreenDraw::Fill(const Rect& rect, const Color& color) {
  Command c;
  c.rect = rect;
  c.color = color;
  Submit(std::move(c));
}

void ScreenDraw::Image(const Rect& rect, const TexturePtr& texture, const Color& tint,
                       const Rect& uv) {
  Command c;
  c.rect = rect;
  c.color = tint;
  c.texture = texture;
  c.uv = uv;
  Submit(std::move(c));
}

void ScreenDraw::RoundedRect(const Rect& rect, float radius, const Color& color,
                             const TexturePtr& texture) {
  Command c;
  c.kind = Kind::RoundedRectangle;
  c.rect = rect;
  c.radius = radius;
  c.color = color;
  c.texture = texture;
  Submit(std::move(c));
}

void ScreenDraw::Text(const Rect& rect, std::string_view text, const TextStyle& style) {
  // Submit() would drop the command too; checking here saves copying the string first.
  if (text.empty() || !recording()) return;
  Command c;
  c.kind = Kind::Text;
  c.rect = rect;
  c.text = std::string(text);
  c.style = style;
  Submit(std::move(c));
}

void ScreenDraw::SetSortKey(int key) { Current().sortKey = key; }
int ScreenDraw::sortKey() { return Current().sortKey; }

void ScreenDraw::PushClip(const Rect& clip) {
  State& s = Current();
  s.clips.push_back(s.clips.empty() ? clip : Intersect(clip, s.clips.back()));
}

void ScreenDraw::PopClip() { Pop(Current().clips, "PopClip"); }
void ScreenDraw::PushAlpha(float alpha) { Current().alphas.push_back(alpha); }
void ScreenDraw::PopAlpha() { Pop(Current().alphas, "PopAlpha"); }

Vector2 ScreenDraw::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  if (text.empty()) return {0.0f, 0.0f};
  return TextLayout::Make(text, style.size, style.bold, style.lineSpacing, maxWidth).size;
}

float ScreenDraw::LineHeight(float size, bool bold) {
  // Rounds to a whole pixel size of at least 1: 15.5 becomes 16 and 0.2 becomes 1.
  return static_cast<float>(Font::LineHeight(std::max(1, static_cast<int>(size + 0.5f)), bold));
}

void ScreenDraw::SetRecording(bool on) {
  Clear();
  S().recording = on;
}
bool ScreenDraw::recording() { return S().recording; }

const std::vector<ScreenDraw::Command>& ScreenDraw::Commands() { return Current().commands; }

std::vector<const ScreenDraw::Command*> ScreenDraw::Sorted() {
  // These point into the live list, so use them before the next Submit(), Clear() or frame change.
  std::vector<const Command*> sorted;
  for (const Command& c : Commands()) sorted.push_back(&c);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Command* a, const Command* b) { return a->sortKey < b->sortKey; });
  return sorted;
}

// Resets whatever the frame number says; Current() would keep the old list if a restarted count
// happened to stand at the same number.
void ScreenDraw::Clear() { Reset(S()); }

}  // namespace sv
