/*
 * Presses the back key through app->Back() and checks who answers. Dialogs put themselves on the
 * BackKeyManager stack in Awake, and the class of the top dialog decides which of its operations
 * is called; with no dialog open, the menu and match scenes answer through the menuBack and
 * matchBack events. The stubs write what they were asked into one shared list, answered, which is
 * emptied before each test. In the match a ClickGate can hold the key back, and a showing advert
 * takes it before any dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/baseball/foundation/fixtures/RootFixture.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/BackKeyDialog.h"
#include "baseball/foundation/root/ClickGate.h"

namespace baseball::testing {
namespace {

// What the dialogs and scene managers below were asked to do, in order.
std::vector<std::string> answered;

// A dialog that records which of its operations the back key called; Close finishes at once.
class TestDialog : public BackKeyDialog {
 public:
  static constexpr std::string_view kClassName = "TestDialog";
  // Awake runs inside AddComponent, so a dialog is on the stack as soon as OpenDialog returns and
  // no Step is needed.
  void Awake() override { BackKeyManager::AddToStack(gameObject()); }
  void Close() override {
    Record("Close");
    // Leaves the stack before the object is destroyed, so no entry is left for a dead dialog.
    BackKeyManager::Instance()->RemoveFromStack(gameObject());
    sv::Object::Destroy(gameObject());
  }
  // Makes the private operations below callable by name. Close needs no entry, because it is a
  // virtual method.
  const sv::MethodTable& Methods() const override {
    // Built on the first call and shared by all the stub classes, which inherit this method.
    static const sv::MethodTable table = sv::MethodTable::Of<TestDialog>()
                                             .Add("HitAction", &TestDialog::HitAction)
                                             .Add("BackAction", &TestDialog::BackAction)
                                             .Add("ResumeAction", &TestDialog::ResumeAction)
                                             .Add("ThrowAction", &TestDialog::ThrowAction)
                                             .Add("CloseAction", &TestDialog::CloseAction)
                                             .Add("NoAction", &TestDialog::NoAction);
    return table;
  }

 private:
  // ClassName() gives the name of the actual stub class, so a DialogPause records
  // DialogPause.ResumeAction although the method is written here.
  void Record(const std::string& op) { answered.push_back(ClassName() + "." + op); }
  void HitAction() { Record("HitAction"); }
  void BackAction() { Record("BackAction"); }
  void ResumeAction() { Record("ResumeAction"); }
  void ThrowAction() { Record("ThrowAction"); }
  void CloseAction() { Record("CloseAction"); }
  void NoAction() { Record("NoAction"); }
};

// Makes a stub class whose kClassName is its own name as text. Only that name differs between the
// stubs, so it alone decides which operation the back key calls.
#define SV_TEST_DIALOG(Name)                           \
  class Name : public TestDialog {                     \
   public:                                             \
    static constexpr std::string_view kClassName = #Name; \
  };
SV_TEST_DIALOG(DialogBatterInfo)
SV_TEST_DIALOG(DialogChange)
SV_TEST_DIALOG(DialogPause)
SV_TEST_DIALOG(DialogPitcherInfo)
SV_TEST_DIALOG(DialogDailyTask)
SV_TEST_DIALOG(DialogDraftSpin)
SV_TEST_DIALOG(DialogField)
SV_TEST_DIALOG(DialogFieldLevel)
SV_TEST_DIALOG(DialogGetLevelUp)
SV_TEST_DIALOG(DialogGetPlayer)
SV_TEST_DIALOG(DialogPlayerInfo)
SV_TEST_DIALOG(DialogRequest)
SV_TEST_DIALOG(DialogResult)
SV_TEST_DIALOG(DialogRules)
SV_TEST_DIALOG(DialogSeasonRank)
SV_TEST_DIALOG(DialogSwapPlayer)
SV_TEST_DIALOG(DialogTeamManager)
SV_TEST_DIALOG(DialogSetting)
SV_TEST_DIALOG(DialogExitGame)
SV_TEST_DIALOG(DialogLose)
SV_TEST_DIALOG(DialogVideoReward)
SV_TEST_DIALOG(DialogEndOfGame)
#undef SV_TEST_DIALOG

// Answers the menu's back key while enabled, as the shell's manager does.
class ShellManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShellManager";
  void OnEnable() override {
    // The subscription is keyed by this, and OnDisable removes it with the same key.
    BackKeyManager::Instance()->menuBack.Subscribe(this, [] {
      answered.push_back("ShellManager.BackPressed");
    });
  }
  void OnDisable() override { BackKeyManager::Instance()->menuBack.Unsubscribe(this); }
};

// Answers the match's back key while enabled, as the match's manager does.
class GameplayManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameplayManager";
  void OnEnable() override {
    BackKeyManager::Instance()->matchBack.Subscribe(this, [] {
      answered.push_back("GameplayManager.ShowPause");
    });
  }
  void OnDisable() override { BackKeyManager::Instance()->matchBack.Unsubscribe(this); }
};

// Acts as the match's click gate while enabled; a test sets allow to choose the answer, whatever
// the collider.
class UIPlaying : public sv::Component, public ClickGate {
 public:
  static constexpr std::string_view kClassName = "UIPlaying";
  bool allow = true;
  bool ProposeClick(sv::Collider*) override { return allow; }
  void OnEnable() override { BackKeyManager::Instance()->SetClickGate(this); }
  // Clears the gate, so the manager keeps no pointer to a disabled component.
  void OnDisable() override { BackKeyManager::Instance()->SetClickGate(nullptr); }
};

class BackKeyTest : public RootTest {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    // The list is global, so the records of the previous test are dropped here.
    answered.clear();
  }

  // The scene with a root object, its own scene manager and a back sound.
  void Open(const std::string& scene) {
    LoadRootScene(scene, [scene](sv::Scene&) {
      auto* managers = sv::GameObject::Create("Managers");
      managers->AddComponent<AudioManager>()->AddSound(SoundIds::ButtonBack);
      // Only menu and main get a manager that answers the key; other scenes get just the sound.
      if (scene == "menu") managers->AddComponent<ShellManager>();
      if (scene == "main") managers->AddComponent<GameplayManager>()->gameObject()
                               ->AddComponent<UIPlaying>();
    });
    app->Step();
  }

  // Creates an object with one dialog component. The returned pointer must not be used after the
  // dialog's Close has destroyed the object.
  template <class D>
  sv::GameObject* OpenDialog(const std::string& name) {
    sv::GameObject* obj = sv::GameObject::Create(name);
    obj->AddComponent<D>();
    return obj;
  }

  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (const auto& entry : BackKeyManager::Instance()->Stack()) {
      // An entry whose object is gone gives an empty name, so there is still one name per entry,
      // with the top of the stack last.
      names.push_back(entry._obj ? entry._obj->name() : "");
    }
    return names;
  }

  // Source 0 is ButtonBack, the only sound that Open adds.
  bool BackSoundPlaying() const { return AudioManager::instance->audioSources[0]->isPlaying(); }
};

TEST_F(BackKeyTest, EveryDialogClassIsAnsweredByItsOwnOperation) {
  Open("menu");
  // Each row holds a function and not an opened dialog, because dialogs opened while the list is
  // built would all be on the stack together.
  struct Row {
    std::function<sv::GameObject*()> open;
    std::string answer;
  };
  const std::vector<Row> rows = {
      {[&] { return OpenDialog<DialogBatterInfo>("d"); }, "DialogBatterInfo.HitAction"},
      {[&] { return OpenDialog<DialogChange>("d"); }, "DialogChange.BackAction"},
      {[&] { return OpenDialog<DialogPause>("d"); }, "DialogPause.ResumeAction"},
      {[&] { return OpenDialog<DialogPitcherInfo>("d"); }, "DialogPitcherInfo.ThrowAction"},
      {[&] { return OpenDialog<DialogDailyTask>("d"); }, "DialogDailyTask.Close"},
      {[&] { return OpenDialog<DialogDraftSpin>("d"); }, "DialogDraftSpin.Close"},
      {[&] { return OpenDialog<DialogField>("d"); }, "DialogField.CloseAction"},
      {[&] { return OpenDialog<DialogFieldLevel>("d"); }, "DialogFieldLevel.Close"},
      {[&] { return OpenDialog<DialogGetLevelUp>("d"); }, "DialogGetLevelUp.Close"},
      {[&] { return OpenDialog<DialogGetPlayer>("d"); }, "DialogGetPlayer.Close"},
      {[&] { return OpenDialog<DialogPlayerInfo>("d"); }, "DialogPlayerInfo.Close"},
      {[&] { return OpenDialog<DialogRequest>("d"); }, "DialogRequest.Close"},
      {[&] { return OpenDialog<DialogResult>("d"); }, "DialogResult.Close"},
      {[&] { return OpenDialog<DialogRules>("d"); }, "DialogRules.Close"},
      {[&] { return OpenDialog<DialogSeasonRank>("d"); }, "DialogSeasonRank.Close"},
      {[&] { return OpenDialog<DialogSwapPlayer>("d"); }, "DialogSwapPlayer.Close"},
      {[&] { return OpenDialog<DialogTeamManager>("d"); }, "DialogTeamManager.Close"},
      {[&] { return OpenDialog<DialogSetting>("d"); }, "DialogSetting.CloseAction"},
      {[&] { return OpenDialog<DialogExitGame>("d"); }, "DialogExitGame.NoAction"},
      {[&] { return OpenDialog<DialogLose>("d"); }, "DialogLose.Close"},
      {[&] { return OpenDialog<DialogVideoReward>("d"); }, "DialogVideoReward.Close"},
  };
  for (const Row& row : rows) {
    answered.clear();
    // Operations that only record leave their dialog on the stack, so it is emptied before each
    // row.
    BackKeyManager::Instance()->PopAllFromStack();
    // Close may destroy the object during the key press; a Ref can still be tested afterwards,
    // where a raw pointer would dangle.
    sv::Ref<sv::GameObject> dialog = row.open();
    app->Back();
    EXPECT_EQ(answered, std::vector<std::string>{row.answer});
    if (dialog) sv::Object::Destroy(dialog.get());
    app->Step();
  }
}

TEST_F(BackKeyTest, MenuWithoutADialogStepsBackWithoutTheBackSound) {
  Open("menu");
  app->Back();
  EXPECT_EQ(answered, std::vector<std::string>{"ShellManager.BackPressed"});
  EXPECT_FALSE(BackSoundPlaying());
}

TEST_F(BackKeyTest, ADialogWithoutARowKeepsTheKeyButTheBackSoundPlays) {
  Open("menu");
  OpenDialog<DialogEndOfGame>("EndOfGame");
  app->Back();
  // The open dialog also keeps the key from falling through to ShellManager, which would have left
  // a record.
  EXPECT_TRUE(answered.empty());
  EXPECT_TRUE(BackSoundPlaying());
  EXPECT_EQ(StackNames(), std::vector<std::string>{"EndOfGame"});
}

TEST_F(BackKeyTest, DepthIsTheEntryCountPlusOne) {
  Open("menu");
  OpenDialog<DialogRules>("A");
  OpenDialog<DialogRules>("B");
  // The depths are 1, 2 and 3, so C is on top and answers.
  sv::GameObject* c = OpenDialog<DialogPause>("C");
  app->Back();
  EXPECT_EQ(answered, std::vector<std::string>{"DialogPause.ResumeAction"});

  // C and B close, D opens: depth 2, on top.
  auto& manager = *BackKeyManager::Instance();
  manager.RemoveFromStack(c);
  manager.RemoveFromStack(sv::GameObject::Find("B"));
  OpenDialog<DialogRules>("D");
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "D"}));
  EXPECT_FLOAT_EQ(manager.Stack().back()._depth, 2);

  // A, B, C open; A and B close; D opens with depth 2 and goes below C.
  manager.PopAllFromStack();
  // Only the entries of the earlier dialogs were dropped and their objects may live on, so new
  // names keep the lookups clear.
  sv::GameObject* a = OpenDialog<DialogRules>("A2");
  sv::GameObject* b = OpenDialog<DialogRules>("B2");
  OpenDialog<DialogPause>("C2");
  manager.RemoveFromStack(a);
  manager.RemoveFromStack(b);
  // C2 is the one entry left, with depth 3, so D2 gets 1 + 1 = 2 and sorts below it: the dialog
  // opened last is not always the top.
  OpenDialog<DialogRules>("D2");
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"D2", "C2"}));
  answered.clear();
  app->Back();
  EXPECT_EQ(answered, std::vector<std::string>{"DialogPause.ResumeAction"});

  // The same object never enters twice; removing a stranger does nothing.
  BackKeyManager::AddToStack(sv::GameObject::Find("C2"));
  manager.RemoveFromStack(nullptr);
  EXPECT_EQ(manager.Stack().size(), 2u);
}

TEST_F(BackKeyTest, MatchOpensThePauseAndAnswersOnlyWhenAClickIsAllowed) {
  Open("main");
  app->Back();
  EXPECT_EQ(answered, std::vector<std::string>{"GameplayManager.ShowPause"});

  answered.clear();
  OpenDialog<DialogBatterInfo>("BatterInfo");
  auto* gate = sv::GameObject::Find("Managers")->GetComponent<UIPlaying>();
  // With the gate closed the key is dropped; it reaches neither the dialog nor the pause.
  gate->allow = false;
  app->Back();
  EXPECT_TRUE(answered.empty());
  gate->allow = true;
  app->Back();
  EXPECT_EQ(answered, std::vector<std::string>{"DialogBatterInfo.HitAction"});
  EXPECT_FALSE(BackSoundPlaying());  // the match plays no back sound of its own
}

TEST_F(BackKeyTest, AShowingAdvertIsOnlyHidden) {
  auto host = AttachHost();
  // The host reports an advert on screen, so the key must ask it once to hide the advert and leave
  // the dialog and the stack alone.
  host->bools["internalIsFullScreenSmallShowing"] = true;
  Open("menu");
  OpenDialog<DialogRules>("Rules");
  app->Back();
  EXPECT_EQ(host->Count("internalHideFullScreenSmall"), 1u);
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(StackNames(), std::vector<std::string>{"Rules"});
}

TEST_F(BackKeyTest, OtherScenesIgnoreTheKey) {
  for (const char* scene : {"main1", "loading"}) {
    Open(scene);
    // With a dialog on the stack, the silence comes from the scene and not from an empty stack.
    OpenDialog<DialogRules>("Rules");
    app->Back();
    EXPECT_TRUE(answered.empty()) << scene;
    BackKeyManager::Instance()->PopAllFromStack();
  }
}

}  // namespace
}  // namespace baseball::testing
