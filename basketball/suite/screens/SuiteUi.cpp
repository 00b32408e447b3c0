/*
 * Provides the building steps the suite's screens share: placed labels, a vertical list and rows
 * added to it. VerticalList joins the scroll view to a content box that stacks its children, and
 * AddRow later puts instantiated templates into that content.
 */
#include "basketball/suite/screens/SuiteUi.h"

#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace suite {

sv::Text& SuiteUi::Label(const std::string& name, sv::Transform& parent, const std::string& text, sv::Vector2 size,
                         sv::Vector2 at, int fontSize, const sv::Color& color) {
  return hub::CanvasKit::Label(hub::CanvasKit::Box(name, parent, size, at), text, fontSize, color);
}

sv::ScrollRect& SuiteUi::VerticalList(sv::Transform& parent, sv::Vector2 size, sv::Vector2 at, float spacing) {
  sv::RectTransform& view = hub::CanvasKit::Box("List", parent, size, at);
  auto& scroll = *view.gameObject()->AddComponent<sv::ScrollRect>();
  scroll.horizontal = false;
  sv::RectTransform& content = hub::CanvasKit::Box("Content", *view.transform(), size);
  content.gameObject()->AddComponent<sv::VerticalLayoutGroup>()->spacing = spacing;
  // AddRow finds the place for new rows through this link; without it they go under the fallback.
  scroll.content = &content;
  return scroll;
}

sv::GameObject* SuiteUi::AddRow(const std::string& rowTemplate, const sv::ScrollRect* list, sv::Transform& fallback) {
  sv::Transform* content = list && list->content ? list->content->transform() : &fallback;
  sv::GameObject* row = sv::Templates::Instantiate(rowTemplate, content);
  if (!row) return nullptr;
  // Scale and position are reset after the row has its parent, so they are local to the content
  // and the row starts at plain size.
  row->transform()->SetLocalScale(sv::Vector3::one());
  row->transform()->SetLocalPosition({});
  return row;
}

}  // namespace suite
