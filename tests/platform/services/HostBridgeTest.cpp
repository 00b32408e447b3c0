/*
 * Tests both directions of the bridge between game and host: calls by name out to an attached
 * host, and messages by name in to a component. Calls out run at once and fall back to defaults
 * when no host is attached. Messages in are queued until the next frame and reach a registered
 * object through its method table. The attached host is static state, so the test that attaches
 * one also detaches it.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/services/HostBridge.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// A host that answers every query and records what it was asked.
struct FakeHost : HostActivity {
  std::vector<std::string> calls;
  // Holds the arguments of the latest call alone, while `calls` keeps the name of every call in
  // order.
  HostActivity::Arguments last;
  void Record(const std::string& method, const Arguments& arguments) {
    calls.push_back(method);
    last = arguments;
  }
  void Call(const std::string& m, const Arguments& a) override { Record(m, a); }
  // The comma operator records the call first and then yields the answer. The answers here and
  // below differ from the bridge's defaults, so a test can tell which of the two it got.
  bool CallBool(const std::string& m, const Arguments& a) override { return Record(m, a), true; }
  int CallInt(const std::string& m, const Arguments& a) override { return Record(m, a), 7; }
  int64_t CallLong(const std::string& m, const Arguments& a) override {
    return Record(m, a), 1600000000;
  }
  std::string CallString(const std::string& m, const Arguments& a) override {
    return Record(m, a), "Pixel";
  }
};

struct Bridge : Component {
  static constexpr std::string_view kClassName = "Bridge";
  std::vector<std::string> heard;
  void OnVexaAdsSuccess(std::string text) { heard.push_back(text); }
  // Incoming messages find their method by name in this table, so a method that is not added
  // cannot be reached from the host. The static table is built once and shared by both Bridge
  // components.
  const MethodTable& Methods() const override {
    static const MethodTable t =
        MethodTable::Of<Bridge>().Add("OnVexaAdsSuccess", &Bridge::OnVexaAdsSuccess);
    return t;
  }
};

}  // namespace

TEST(HostBridge, WithoutAHandleQueriesAnswerTheirDefaultsAndCommandsAreSkipped) {
  TestApp t;
  ASSERT_FALSE(HostBridge::attached());
  EXPECT_FALSE(HostBridge::CallBool("isAdReadyToDisplay"));
  EXPECT_EQ(HostBridge::CallInt("internalGetBonusDayCount"), 0);
  // The default for a long is -1, unlike the 0 for an int.
  EXPECT_EQ(HostBridge::CallLong("internalGetServerTime"), -1);
  EXPECT_EQ(HostBridge::CallString("getModel"), "");
  // Nothing is checked afterwards: the command passes by returning with no host to take it.
  HostBridge::Call("internalSetNotification", {0, 1, int64_t{100}, std::string("Slugvane"), true});
}

TEST(HostBridge, AnAttachedHostIsCalledByNameWithItsArguments) {
  auto host = std::make_shared<FakeHost>();
  HostBridge::Attach(host);
  EXPECT_TRUE(HostBridge::CallBool("isAdReadyToDisplay"));
  EXPECT_EQ(HostBridge::CallInt("internalGetBonusDayCount"), 7);
  EXPECT_EQ(HostBridge::CallLong("internalGetServerTime"), 1600000000);
  EXPECT_EQ(HostBridge::CallString("getModel"), "Pixel");
  HostBridge::Call("internalSetNotification", {2, 0, int64_t{5}, std::string("Slugvane"), false});
  // The test holds its own shared pointer, so the fake can still be inspected after the bridge
  // lets go of it.
  HostBridge::Detach();
  EXPECT_EQ(host->calls.back(), "internalSetNotification");
  EXPECT_EQ(host->last, (HostActivity::Arguments{2, 0, int64_t{5}, std::string("Slugvane"), false}));
  // Four queries and one command.
  EXPECT_EQ(host->calls.size(), 5u);
  EXPECT_EQ(HostBridge::CallLong("internalGetServerTime"), -1);
}

TEST(HostBridge, CallbacksReachRegisteredReceiversOnlyOnTheNextFrame) {
  Bridge* platform = nullptr;
  Bridge* stranger = nullptr;
  TestApp t;
  t.LoadScene("bridge", [&](Scene&) {
    platform = GameObject::Create("Platform")->AddComponent<Bridge>();
    stranger = GameObject::Create("Stranger")->AddComponent<Bridge>();
  });
  // Both objects carry the same component and method, so registration is the one thing that sets
  // them apart.
  HostBridge::AddReceiver(*platform);
  HostBridge::Send("Platform", "OnVexaAdsSuccess", "video");
  EXPECT_TRUE(platform->heard.empty());
  HostBridge::Send("Stranger", "OnVexaAdsSuccess", "spoof");
  // The receiver is known but the method is not in its table, so the message is logged and
  // dropped.
  HostBridge::Send("Platform", "DeleteSave", "");
  t.Step();
  EXPECT_EQ(platform->heard, (std::vector<std::string>{"video"}));
  EXPECT_TRUE(stranger->heard.empty());
  EXPECT_TRUE(Debug::Contains("no receiver 'Stranger'"));
  EXPECT_TRUE(Debug::Contains("has no method DeleteSave"));

  Object::Destroy(platform->gameObject());
  // Lets the destruction take effect, after which the name no longer finds a receiver.
  t.Step();
  HostBridge::Send("Platform", "OnVexaAdsSuccess", "late");
  t.Step();
  EXPECT_TRUE(Debug::Contains("no receiver 'Platform'"));
}
