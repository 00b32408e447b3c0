#include <gtest/gtest.h>

#include "hub/scene/ShowFPS.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UILabel.h"
#include "tests/support/TestApp.h"

namespace hub {
namespace {

// The number of a "12.34FPS" text; -1 when it has another form.
float Rate(const std::string& text) {
  const size_t dot = text.find('.');
  if (text.size() < 6 || text.substr(text.size() - 3) != "FPS" || dot != text.size() - 6) return -1;
  return std::stof(text);
}

TEST(ShowFPS, ShowsTheRateOnceASecondOfRealTime) {
  sv::Ref<sv::UILabel> label;
  sv::test::TestApp t;
  t.LoadScene("fps", [&](sv::Scene&) {
    auto* go = sv::GameObject::Create("FPS");
    label = go->AddComponent<sv::UILabel>();
    go->AddComponent<ShowFPS>()->label = label;
  });
  sv::Time::SetTimeScale(0);  // the rate counts real time
  t.StepSeconds(0.9f);
  EXPECT_EQ(label->text(), "");
  t.StepSeconds(0.2f);
  EXPECT_NEAR(Rate(label->text()), 60, 1.5f);
  t.frameTime = 1.0f / 30;
  t.StepSeconds(2.1f);  // the second count runs wholly at the new rate
  EXPECT_NEAR(Rate(label->text()), 30, 1);
}

}  // namespace
}  // namespace hub
