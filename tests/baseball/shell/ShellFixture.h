#pragma once
#include <gtest/gtest.h>

#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/SettingData.h"
#include "baseball/foundation/save/StoreManager.h"
#include "baseball/screen/DialogEndOfGame.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellSceneBuilder.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UILabel.h"
#include "tests/baseball/foundation/fixtures/RootFixture.h"

namespace baseball::testing {

// The shell scene on a fresh career, driven through its buttons, its back key and its clock.
class ShellTest : public RootTest {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    GlobeData::isFirst = false;
    GlobeData::nextMenu = 0;
    GlobeData::nextScene = 0;
    sv::Debug::ClearLines();
  }
  void TearDown() override {
    Clock::SetServerSource(nullptr);
    RootTest::TearDown();
  }

  // Loads (or loads again) the scene "menu"; the career lives on in the root object.
  void Load() {
    app->LoadScene(ShellSceneBuilder::SceneName, &ShellSceneBuilder::Build);
    app->Step(2);
  }
  // A career that has been through the main tutorial, loaded again.
  void LoadPastTutorial() {
    Load();
    career().tutorialsData.firstMain = true;
    Load();
  }

  ShellManager& shell() { return *ShellManager::instance; }
  TutorialsManager& tutorials() { return *TutorialsManager::instance; }
  MyTeamData& career() { return *StoreManager::Current()->myTeamData; }
  SettingData& settings() { return *StoreManager::Current()->settingData; }
  bool Active(ShellMenu* menu) { return shell().activeMenu.get() == menu; }

  // Taps the middle of an object, the way a player's finger does.
  void Tap(sv::GameObject* target) {
    ASSERT_TRUE(target);
    sv::UICamera* camera = sv::UICamera::Find(*target);
    ASSERT_TRUE(camera);
    app->Tap(camera->WorldToScreenPoint(target->transform()->position()));
    app->Step(2);
  }
  // The object at `path` below the named root object.
  static sv::GameObject* At(const std::string& root, const std::string& path) {
    sv::GameObject* top = sv::GameObject::Find(root);
    if (!top) return nullptr;
    sv::Transform* found = top->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  // The open dialog of a class, or none.
  template <class D>
  D* Dialog() {
    return shell().popupsRoot->template GetComponentInChildren<D>();
  }
  static std::string Text(const sv::Ref<sv::UILabel>& label) { return label ? label->text() : ""; }
  void Wait(float seconds) { app->StepSeconds(seconds); }
  // Auto-plays the next `games` games of the season from the ready menu, a ticket each.
  void AutoPlaySeasonGames(int games) {
    for (int game = 1; game <= games; ++game) {
      career().autoPlayNum = 1;
      Wait(1.1f);
      shell().SeasonGameReadyPressed();
      Wait(0.5f);
      ASSERT_TRUE(Active(shell().readyMenu.get())) << game;
      Wait(1.1f);
      Tap(At("ReadyMenu", "Auto"));
      Wait(2.0f);
      LeaveBoxScore();
    }
  }
  // CONTINUE on the open box score of an auto-played game.
  void LeaveBoxScore() {
    DialogEndOfGame* box = Dialog<DialogEndOfGame>();
    ASSERT_TRUE(box) << "the auto-played game shows its box score";
    Wait(1.1f);
    Tap(box->transform()->Find("ButtonMenu")->gameObject());
    Wait(0.5f);
  }
};

}  // namespace baseball::testing
