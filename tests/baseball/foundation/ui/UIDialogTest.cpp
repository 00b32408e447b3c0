/*
 * Follows a dialog from opening to its end: on a device that animates, on a low tier and without a
 * controller, closed by code or by the back key. In each case OnClose runs once and the object
 * leaves the back key stack; what differs is when that happens.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "baseball/foundation/ui/UIDialog.h"

namespace baseball::testing {
namespace {

class DialogRules : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogRules";
};

class DialogTest : public ScreenTest {
 protected:
  // A dialog on the screen's object, with its controller, opened as its opener would.
  void OpenDialog() {
    Load([this](TestScreen& s) { dialog = s.obj->AddComponent<DialogRules>(); });
    app->Step();
    dialog->OnClose = [this] { ++closed; };
  }
  bool OnStack() const { return BackKeyManager::Instance()->Find(screen.obj); }

  // Counts OnClose calls, so a dialog that finishes twice shows up as 2.
  int closed = 0;
  sv::Ref<DialogRules> dialog;
};

TEST_F(DialogTest, OnATweeningDeviceTheDialogFinishesWhenItsDismissHasPlayed) {
  OpenDialog();
  EXPECT_TRUE(OnStack());  // from its wake
  EXPECT_EQ(BackKeyManager::Instance()->Stack().back()._type, "DialogRules");
  dialog->Close();  // never shown: nothing
  app->Step();
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(dialog);

  dialog->Show();
  app->StepSeconds(0.6f);
  dialog->Close();
  dialog->Close();  // a second close during the dismiss changes nothing
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(OnStack());
  // The dismiss lasts between 0.45 and 0.55 seconds: the dialog is still alive after the first
  // wait and finished after the second.
  app->StepSeconds(0.45f);
  EXPECT_TRUE(dialog);
  app->StepSeconds(0.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(OnStack());
  EXPECT_FALSE(dialog);  // destroyed in the frame its dismiss finished
}

TEST_F(DialogTest, OnALowTierDeviceTheDialogFinishesInsideClose) {
  UseTier(Quality::Low);
  OpenDialog();
  dialog->Show();
  app->Step();
  dialog->Close();
  // No frame has run since Close, so the count and the stack change inside the call; the object
  // itself is seen gone after the next step.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(OnStack());
  dialog->Close();
  EXPECT_EQ(closed, 1);
  app->Step();
  EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, ADialogWithoutAControllerShowsItsTreeAndClosesAtOnce) {
  sv::GameObject* obj = nullptr;
  app->LoadScene("menu", [&](sv::Scene&) {
    obj = sv::GameObject::Create("Bare");
    sv::GameObject::Create("Child", obj->transform())->SetActive(false);
    dialog = obj->AddComponent<DialogRules>();
  });
  dialog->OnClose = [this] { ++closed; };
  // The root is now off as well as its child, so Show has to bring back both.
  obj->SetActive(false);
  dialog->Show();
  EXPECT_TRUE(sv::GameObject::Find("Bare/Child"));
  dialog->Close();
  dialog->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(BackKeyManager::Instance()->Find(obj));
}

TEST_F(DialogTest, TheBackKeyClosesTheTopDialogInTheMenu) {
  OpenDialog();
  dialog->Show();
  app->StepSeconds(0.6f);
  // The key ends the dialog as Close does: OnClose runs, the object is destroyed and its entry
  // leaves the stack.
  BackKeyManager::Instance()->BackClickInMenu();
  app->StepSeconds(0.6f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(BackKeyManager::Instance()->Stack().empty());
}

}  // namespace
}  // namespace baseball::testing
