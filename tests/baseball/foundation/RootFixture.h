#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CountingStore.h"
#include "baseball/foundation/AppManager.h"
#include "baseball/foundation/BackKeyManager.h"
#include "baseball/foundation/Clock.h"
#include "baseball/foundation/QualityManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {

// A host activity that records every call and answers from a table by method name (the
// bridge's defaults for methods it has no answer for).
class FakeHost : public sv::HostActivity {
 public:
  struct Sent {
    std::string method;
    Arguments arguments;
  };
  std::vector<Sent> sent;
  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;
  std::map<std::string, int64_t> longs;
  std::map<std::string, std::string> texts;

  void Call(const std::string& m, const Arguments& a) override { sent.push_back({m, a}); }
  bool CallBool(const std::string& m, const Arguments& a) override {
    sent.push_back({m, a});
    return bools.count(m) ? bools[m] : false;
  }
  int CallInt(const std::string& m, const Arguments& a) override {
    sent.push_back({m, a});
    return ints.count(m) ? ints[m] : 0;
  }
  int64_t CallLong(const std::string& m, const Arguments& a) override {
    sent.push_back({m, a});
    return longs.count(m) ? longs[m] : -1;
  }
  std::string CallString(const std::string& m, const Arguments& a) override {
    sent.push_back({m, a});
    return texts.count(m) ? texts[m] : "";
  }
  size_t Count(const std::string& method) const {
    size_t n = 0;
    for (const Sent& s : sent) n += s.method == method;
    return n;
  }
};

// A headless run on an empty counting store, a fixed clock, a known quality tier and no host.
class RootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<sv::test::TestApp>();
    sv::Prefs::Use(std::make_unique<CountingStore>(&flushes));
    Clock::SetLocalSource([] { return Clock::Ticks(2024, 5, 14, 10, 30); });
    QualityManager::Reset();
    QualityManager::SetMemoryProbe([] { return 2048; });
    QualityManager::SetGraphicsMemoryProbe([] { return 512; });
    if (BackKeyManager::Instance()) BackKeyManager::Instance()->PopAllFromStack();
  }
  void TearDown() override {
    app.reset();
    sv::HostBridge::Detach();
    Clock::SetLocalSource(nullptr);
    QualityManager::Reset();
    QualityManager::SetMemoryProbe(nullptr);
    QualityManager::SetGraphicsMemoryProbe(nullptr);
    sv::Prefs::Use(nullptr);
  }

  // A scene holding a root object (plus whatever `more` adds), loaded and woken.
  void LoadRootScene(const std::string& name, std::function<void(sv::Scene&)> more = {}) {
    app->LoadScene(name, [more](sv::Scene& scene) {
      sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
      if (more) more(scene);
    });
  }

  std::shared_ptr<FakeHost> AttachHost() {
    auto host = std::make_shared<FakeHost>();
    sv::HostBridge::Attach(host);
    return host;
  }

  int flushes = 0;
  std::unique_ptr<sv::test::TestApp> app;
};

}  // namespace baseball::testing
