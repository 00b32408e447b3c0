#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace sv {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace sv

namespace arcade {

// Pages side by side in the content of a horizontal scroll rectangle on the same object: a
// finger drags them, and once released they glide to the page nearest where the drag left
// them; the page buttons glide there too. The grid items added are laid out `row` × `column`
// to a page, a page made whenever one fills. Positions are the scroll rectangle's normalized
// ones: 0 shows the first page, 1 the last.
class Arcade_PageView : public sv::Component, public sv::BeginDragHandler, public sv::EndDragHandler {
 public:
  static constexpr std::string_view kClassName = "Arcade_PageView";

  sv::Ref<sv::ScrollRect> rect;
  sv::Ref<sv::RectTransform> content;
  float pageWidth = 540;
  sv::Vector2 cellSize{160, 190};
  int row = 2;
  int column = 3;
  int currentPageIndex = -1;
  float targethorizontal = 0;
  bool isDrag = false;
  float delay = 0.5f;
  float smooting = 4;
  std::vector<sv::Ref<sv::GameObject>> pageList;
  std::vector<float> posList;
  std::function<void(int)> OnPageChanged;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Puts the item in the next free cell, making a page when the last one is full.
  void AddGrid(sv::GameObject& grid);
  void SetPage(int index);
  void PrePage();
  void NextPage();
  void OnBeginDrag(sv::PointerEventData& data) override;
  // Settles on the page nearest the strip's position (the lower one on a tie).
  void OnEndDrag(sv::PointerEventData& data) override;
  int PageCount() const { return static_cast<int>(pageList.size()); }
  // Where the strip is now.
  float horizontal() const;

  const sv::MethodTable& Methods() const override;

 private:
  void MakePage();
  double startTime_ = 0;
  int grids_ = 0;
};

}  // namespace arcade
