/*
 * Checks how GlobalDefine sorts a device by screen size and by the phone model the host reports.
 * The fixture's Use sets the screen, attaches or detaches a host, and then resets GlobalDefine,
 * whose answers are otherwise kept from the first query. The tests then compare the answers with
 * tables of sizes and models.
 */
#include <gtest/gtest.h>

#include <memory>

#include "hub/scene/GlobalDefine.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "platform/services/HostBridge.h"
#include "tests/support/TestApp.h"

namespace hub {
namespace {

// A host that answers only the phone model.
class ModelHost : public sv::HostActivity {
 public:
  explicit ModelHost(std::string model) : model_(std::move(model)) {}
  void Call(const std::string&, const Arguments&) override {}
  bool CallBool(const std::string&, const Arguments&) override { return false; }
  int CallInt(const std::string&, const Arguments&) override { return 0; }
  int64_t CallLong(const std::string&, const Arguments&) override { return -1; }
  std::string CallString(const std::string& method, const Arguments&) override {
    return method == "getModel" ? model_ : "";
  }

 private:
  std::string model_;
};

// The host bridge and GlobalDefine hold static state, so the destructor detaches and resets to
// keep one test's device out of the next.
class DeviceClass : public ::testing::Test {
 protected:
  void Use(int width, int height, const std::string& model) {
    sv::Screen::SetSize(width, height);
    // An empty model stands for having no host at all, not for a host that answers with an empty
    // name.
    if (model.empty()) sv::HostBridge::Detach();
    else sv::HostBridge::Attach(std::make_shared<ModelHost>(model));
    // The reset comes last, so that the next query works from the new screen and host.
    GlobalDefine::Reset();
  }
  ~DeviceClass() override {
    sv::HostBridge::Detach();
    GlobalDefine::Reset();
  }
  sv::test::TestApp t;
};

TEST_F(DeviceClass, SmallPhoneBySize) {
  struct Case {
    int width, height;
    bool small;
  };
  // The cases sit on both sides of two limits: width 499 is small and 500 is not, height 329 is
  // small and 330 is not. Falling below either limit is enough, as 800x329 shows.
  const Case cases[] = {{480, 320, true}, {540, 960, false}, {499, 900, true},
                        {500, 330, false}, {800, 329, true}};
  for (const Case& c : cases) {
    Use(c.width, c.height, "");
    EXPECT_EQ(GlobalDefine::IsSmallPhone(), c.small) << c.width << "x" << c.height;
  }
  // The scale belongs to the last case, 800x329, measured against 480 by 800.
  EXPECT_EQ(GlobalDefine::screenScale(), sv::Vector2(800.0f / 480, 329.0f / 800));
}

TEST_F(DeviceClass, PhoneModelsCompareExactly) {
  struct Case {
    const char* model;
    bool good, dropTrees;
  };
  // The two spellings of Galaxy Nexus differ only in case, and the lower-case one must not match
  // the list.
  const Case cases[] = {
      {"", true, false},           {"GT-P5110", true, true},     {"Galaxy Nexus", true, true},
      {"galaxy nexus", true, false}, {"SCH-I535", false, false}, {"MT25i", false, false},
      {"Pixel 7", true, false},
  };
  for (const Case& c : cases) {
    Use(540, 960, c.model);
    EXPECT_EQ(GlobalDefine::IsGoodPhone(), c.good) << "'" << c.model << "'";
    EXPECT_EQ(GlobalDefine::IsDeleTree(), c.dropTrees) << "'" << c.model << "'";
  }
  EXPECT_TRUE(sv::Debug::Contains("============ modelPixel 7"));
}

TEST_F(DeviceClass, WorkedOutOnceUntilReset) {
  Use(540, 960, "");
  EXPECT_FALSE(GlobalDefine::IsSmallPhone());
  // 320x240 would count as small if it were worked out afresh, so a false answer here proves the
  // first result was kept.
  sv::Screen::SetSize(320, 240);
  EXPECT_FALSE(GlobalDefine::IsSmallPhone());
  EXPECT_EQ(sv::Debug::Count("============ model"), 1u);
}

}  // namespace
}  // namespace hub
