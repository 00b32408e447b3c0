/*
 * Checks how a label turns its text into coloured runs, wrapped lines and positions. The tests set
 * properties on one label of 200 by 100 units and read the results straight back, without a frame
 * in between. The first test follows the text on to the draw list, and the last one to the scene
 * dump.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneTools.h"
#include "platform/ui2d/UIDrawList.h"
#include "platform/ui2d/UIFont.h"
#include "platform/ui2d/UILabel.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

struct LabelFixture {
  TestApp app;
  UITestScreen screen;
  UILabel* label = nullptr;

  LabelFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      GameObject* go = GameObject::Create("Score", s.top());
      label = go->AddComponent<UILabel>();
      label->SetDimensions(200, 100);
    });
  }
};

TEST(UILabel, ColourCodesColourTheirCharactersAndNeverShow) {
  LabelFixture f;
  f.label->SetOverflow(UILabel::Overflow::ResizeFreely);
  f.label->SetColor({0.5f, 1, 1, 1});
  // Codes nest: the first [-] after Sox ends green and the second ends red, back to the base. The
  // final [-] has nothing left to end, so it stays as text, like the unknown [x].
  f.label->SetText("Boston [dfff2c]3:2[-] [ff0000]Red[00ff00]Sox[-][-] [x] [-]");
  const UIGeometry& g = f.label->geometry();
  std::vector<std::pair<std::string, Color>> runs;
  for (const UITextRun& run : g.texts) runs.push_back({run.text, run.color});
  const Color yellowish(0xdf / 255.0f, 1, 0x2c / 255.0f, 1);
  ASSERT_EQ(runs.size(), 5u) << "a run of blanks alone draws nothing";
  // Runs hold the colour of their code alone. The label's own colour is multiplied in when the
  // draw list is built.
  EXPECT_EQ(runs[0], std::make_pair(std::string("Boston "), Color::white()));
  EXPECT_EQ(runs[1], std::make_pair(std::string("3:2"), yellowish));
  EXPECT_EQ(runs[2], std::make_pair(std::string("Red"), Color::red()));
  EXPECT_EQ(runs[3], std::make_pair(std::string("Sox"), Color::green()));
  EXPECT_EQ(runs[4], std::make_pair(std::string("[x] [-]"), Color::white()));
  EXPECT_NEAR(g.texts[4].origin.x - g.texts[3].origin.x,
              UIFont::Width("Sox ", f.label->finalFontSize()), 0.01f)
      << "a leading blank moves the run instead";
  EXPECT_EQ(f.label->LabelText(), "Boston 3:2 RedSox [x] [-]") << "unknown brackets stay";

  // Drawn, the label's own colour tints each run; no code reaches the screen.
  const UIDrawList list = UIDrawList::Build(*f.screen.root);
  std::string shown;
  for (const UIDrawCommand& c : list.commands()) shown += c.text;
  // The blanks around the runs are missing because they show up as positions and not as
  // characters.
  EXPECT_EQ(shown, "Boston 3:2RedSox[x] [-]");
  EXPECT_EQ(list.commands()[1].color, Color(0.5f * yellowish.r, 1, yellowish.b, 1));
}

TEST(UILabel, WrapsAtWordsAndShowsWhatFits) {
  LabelFixture f;
  f.label->SetFontSize(20);
  // Wide enough for two words but not for the third. The cast drops the fraction, and the 2 makes
  // up for it.
  f.label->SetDimensions(int(UIFont::Width("Home run ", 20)) + 2, 100);
  f.label->SetOverflow(UILabel::Overflow::ClampContent);
  f.label->SetText("Home run derby\ntonight");
  EXPECT_EQ(f.label->processedText(), "Home run\nderby\ntonight");
  // Lines are 20 tall at this size, so 45 holds two of them.
  f.label->SetHeight(45);
  EXPECT_EQ(f.label->processedText(), "Home run\nderby") << "the third line does not fit";

  f.label->SetOverflow(UILabel::Overflow::ResizeHeight);
  // Three lines of 20: the height comes from the full text, not from the two lines that fitted
  // before.
  EXPECT_EQ(f.label->height(), 60);
  f.label->SetOverflow(UILabel::Overflow::ShrinkContent);
  // ResizeHeight has raised the height to 60, so it is set back to make the text too tall again.
  f.label->SetHeight(45);
  EXPECT_LT(f.label->finalFontSize(), 20);
  EXPECT_LE(f.label->printedSize().y, 45);
  f.label->SetMaxLineCount(1);
  EXPECT_EQ(f.label->lines().size(), 1u);
}

TEST(UILabel, PivotAndAlignmentPlaceTheLines) {
  LabelFixture f;
  f.label->SetFontSize(10);
  f.label->SetText("ab");
  const float width = UIFont::Width("ab", 10);
  f.label->SetPivot(UIPivot::TopLeft);
  EXPECT_EQ(f.label->geometry().texts[0].origin, Vector2(0, 0));
  f.label->SetPivot(UIPivot::Center);
  // The origin is the top left of the line. Centred on the pivot, the line of 10 starts 5 above it
  // and half its width to the left, so the alignment follows the pivot until it is set.
  EXPECT_EQ(f.label->geometry().texts[0].origin, Vector2(-width / 2, 5));
  f.label->SetAlignment(UILabel::Alignment::Right);
  f.label->SetPivot(UIPivot::BottomLeft);
  // The set alignment now wins over the pivot's left side: the text ends at 200. The pivot still
  // puts the line at the bottom, with its top at 10.
  EXPECT_EQ(f.label->geometry().texts[0].origin, Vector2(200 - width, 10));
}

TEST(UILabel, TheSceneDumpShowsTheTextWithoutCodes) {
  LabelFixture f;
  f.label->SetText("Record: [e9fe00]12[-]");
  const std::string dump = SceneTools::Dump().dump();
  // The quotes belong to the search, so the whole value has to match.
  EXPECT_NE(dump.find("\"Record: 12\""), std::string::npos) << dump;
}

}  // namespace
}  // namespace sv::test
