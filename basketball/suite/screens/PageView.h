#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace sv {
class ScrollRect;
class Transform;
}  // namespace sv

namespace suite {

// A horizontal card view on the scroll view of its object: a drag longer than a twentieth of
// the scroll range turns exactly one page, a shorter one glides back; between drags the view
// glides to the current page. Every page but the current one is drawn a little smaller.
class PageView : public sv::Component, public sv::BeginDragHandler, public sv::EndDragHandler {
 public:
  static constexpr std::string_view kClassName = "PageView";
  static constexpr float kDragThreshold = 0.05f;
  static constexpr float kScaleSeconds = 0.4f;

  sv::Ref<sv::Transform> content;
  float delay = 0.5f;
  float smooting = 4;
  float scale = 0.9f;
  sv::Event<int> OnPageChanged;

  void Start() override;
  void Update() override;
  void OnBeginDrag(sv::PointerEventData& data) override;
  void OnEndDrag(sv::PointerEventData& data) override;

  void InitPageWithList(const std::vector<sv::GameObject*>& pages);
  void CreatePageWithList(const std::vector<sv::GameObject*>& pages);
  void SetPage(int index, bool jump);
  void SetPageIndex(int index);
  void PrePage();
  void NextPage();
  const std::vector<sv::Ref<sv::GameObject>>& GetPageList() const { return pageList; }
  int currentPage() const { return currentPageIndex; }
  int pageCount() const { return createPage; }
  float target() const { return targethorizontal; }
  const std::vector<float>& positions() const { return posList; }

  const sv::MethodTable& Methods() const override;

 private:
  sv::ScrollRect* View();

  sv::Ref<sv::ScrollRect> rect;
  std::vector<sv::Ref<sv::GameObject>> pageList;
  std::vector<float> posList;
  int createPage = 0;
  int maxPageNum = 0;
  int currentPageIndex = 0;
  float targethorizontal = 0;
  bool isDrag = false;
  float _beginPos = 0;
  float startime = 0;
};

}  // namespace suite
