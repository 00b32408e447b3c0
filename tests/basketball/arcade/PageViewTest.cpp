/*
 * Tests a paged scroll view that makes its pages and grid cells from template functions only when
 * they are needed. InitPage sets the template and the greatest number of pages, then a layout call
 * makes the first two, and reaching the last page made adds another. A callback set while the
 * scene is built records the name and index of every item, so it must be in place before the
 * layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basketball/arcade/Arcade_PageView.h"
#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/TestApp.h"

namespace arcade::test {
namespace {

using hub::CanvasKit;

// A page view on its own, with no items of its own: pages and cells come from its templates
// as it needs them, and every one made is noted.
class PageViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.LoadScene("Pages", [this](sv::Scene&) {
      sv::GameObject& root = *sv::GameObject::Create("Canvas");
      CanvasKit::MakeCanvas(root, 0);
      auto& view = CanvasKit::Box("View", *root.transform(), {540, 400});
      auto& content = CanvasKit::Box("content", *view.transform(), {540, 400});
      auto& scroll = *view.gameObject()->AddComponent<sv::ScrollRect>();
      scroll.content = &content;
      scroll.vertical = false;
      pages = view.gameObject()->AddComponent<Arcade_PageView>();
      pages->content = &content;
      // The parameter hides the member of the same name, so the list has to be reached through
      // `this`.
      pages->CreateItemCall = [this](sv::GameObject& made, int index) {
        this->made.emplace_back(made.name(), index);
      };
    });
  }
  // A page template: it makes one page under the given parent and hands it back. The view adds the
  // index to the name, as in "Page0", while cells keep the plain name "Cell".
  static sv::GameObject& Page(sv::Transform& parent) {
    return *CanvasKit::Box("Page", parent, {540, 400}).gameObject();
  }
  static sv::GameObject& Cell(sv::Transform& parent) {
    return *CanvasKit::Box("Cell", parent, {100, 100}).gameObject();
  }

  sv::test::TestApp t;
  Arcade_PageView* pages = nullptr;
  std::vector<std::pair<std::string, int>> made;
};

TEST_F(PageViewTest, PlainPagesComeTwoAtFirstThenOneMoreOnReachingTheLastUpToTheMost) {
  pages->InitPage(&Page, 3);
  pages->LayoutNorPage();
  using Made = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(made, (Made{{"Page0", 0}, {"Page1", 1}}));
  // Scroll positions run from 0 to 1 and are spread evenly: two pages sit at 0 and 1, three at 0,
  // 0.5 and 1.
  EXPECT_EQ(pages->posList, (std::vector<float>{0, 1}));
  pages->SetPage(1);
  EXPECT_EQ(pages->createPage, 3) << "the last page made asks for one more";
  EXPECT_EQ(pages->posList, (std::vector<float>{0, 0.5f, 1}));
  // Page 1 was the right end at 1 until the third page came, so the scroll target must be worked
  // out again after a page is added.
  EXPECT_FLOAT_EQ(pages->targethorizontal, 0.5f) << "page 1 now sits in the middle";
  pages->NextPage();
  // The first call goes from page 1 to page 2; this one finds no page after it and changes
  // nothing.
  pages->NextPage();
  EXPECT_EQ(pages->currentPageIndex, 2) << "no page beyond the last made";
  EXPECT_EQ(pages->createPage, 3) << "and none beyond the most";
  pages->PrePage();
  EXPECT_EQ(pages->currentPageIndex, 1);
}

TEST_F(PageViewTest, GridPagesFillTheirCellsFromTheGridTemplate) {
  pages->InitPage(&Page, 3);
  // Two cells go on a page and two pages are made at first, which gives four cells.
  pages->LayoutGrid(&Cell, 1, 2);
  ASSERT_EQ(pages->gridList.size(), 4u);
  // Cell indexes run on across pages: the second cell of the second page is 3, not 1.
  EXPECT_EQ(made.back(), (std::pair<std::string, int>{"Cell", 3}));
  // With two cells to a page, position 3 belongs to page 3 / 2 = 1.
  EXPECT_EQ(pages->GetGridParentByPos(3), pages->pageList[1]->transform());
  EXPECT_EQ(pages->gridList[2]->transform()->parent(), pages->pageList[1]->transform());
  EXPECT_LT(sv::RectTransform::Of(*pages->gridList[2]).anchoredPosition().x,
            sv::RectTransform::Of(*pages->gridList[3]).anchoredPosition().x)
      << "a row fills left to right";
  pages->SetPage(1);
  EXPECT_EQ(pages->gridList.size(), 6u) << "the next grid page with its two cells";
  EXPECT_EQ(pages->gridList[5]->transform()->parent(), pages->pageList[2]->transform());
}

TEST_F(PageViewTest, WithoutAPageTemplateNothingIsMade) {
  pages->InitPage(nullptr, 3);
  pages->LayoutNorPage();
  sv::GameObject& item = Cell(*pages->transform());
  // Adding a ready-made item must not create a page for it either when there is no template to
  // make one from.
  pages->AddGrid(item);
  EXPECT_EQ(pages->PageCount(), 0);
  EXPECT_TRUE(made.empty());
}

}  // namespace
}  // namespace arcade::test
