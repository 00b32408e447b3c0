#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace sv {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace sv

namespace suite {

// The colours and the text label the suite's menu and court screens are drawn with.
struct SuiteUi {
  static constexpr sv::Color kGold{1, 0.85f, 0.3f};
  static constexpr sv::Color kGo{0.2f, 0.65f, 0.3f};
  static constexpr sv::Color kBlue{0.25f, 0.45f, 0.8f};
  static constexpr sv::Color kQuit{0.45f, 0.45f, 0.5f};
  static constexpr sv::Color kCash{0.5f, 1, 0.6f};

  // A label of `size` whose centre sits `at` from its parent's.
  static sv::Text& Label(const std::string& name, sv::Transform& parent, const std::string& text, sv::Vector2 size,
                         sv::Vector2 at, int fontSize, const sv::Color& color = sv::Color::white());
  // A list scrolled up and down: rows stack from the top of its content, `spacing` apart.
  static sv::ScrollRect& VerticalList(sv::Transform& parent, sv::Vector2 size, sv::Vector2 at, float spacing);
  // A row made from `rowTemplate` at the end of the list's content (or under `fallback` when
  // the list has none); absent when the template is unknown.
  static sv::GameObject* AddRow(const std::string& rowTemplate, const sv::ScrollRect* list, sv::Transform& fallback);
};

}  // namespace suite
