/*
 * Turns presses on the archery menus' buttons into scene loads, and writes the stored coin balance
 * into a label. A button reaches its action by name: the string given when the button is made is
 * looked up in the table from Methods(). No state is kept here, as the balance is read from the
 * prefs each time it is shown.
 */
#include "sports/archery/ArcheryMenuButtons.h"

#include <string>

#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/ScoresManager.h"

namespace archery {

void ArcheryMenuButtons::Update() {
  // Only the shop and the store bind a coin label; on the other menus the reference stays empty
  // and the frame does nothing.
  if (AvlblCoins) {
    AvlblCoins->SetText("Coins : " + std::to_string(sv::Prefs::GetInt(ScoresManager::kCoinsKey)));
  }
}

void ArcheryMenuButtons::OnHomeClick() { sv::SceneManager::LoadScene(ArcheryProgress::kHomeScene); }
void ArcheryMenuButtons::OnPlay() { sv::SceneManager::LoadScene(ArcheryProgress::kShopScene); }
void ArcheryMenuButtons::OnGoClick() { sv::SceneManager::LoadScene(ArcheryProgress::kLevelsScene); }
void ArcheryMenuButtons::OnStoreClick() { sv::SceneManager::LoadScene(ArcheryProgress::kStoreScene); }
void ArcheryMenuButtons::OnBackClick() { sv::SceneManager::LoadScene(ArcheryProgress::kShopScene); }
void ArcheryMenuButtons::OnSkillClick() { sv::SceneManager::LoadScene(ArcheryProgress::kSkillMenuScene); }

void ArcheryMenuButtons::OnReset() {
  ArcheryProgress::Reset();
  sv::Debug::Log("Archery progress cleared");
}

// The names must match the strings given to MakeButton letter for letter. The table is built on
// the first call and shared by all instances.
const sv::MethodTable& ArcheryMenuButtons::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ArcheryMenuButtons>()
                                           .Add("OnHomeClick", &ArcheryMenuButtons::OnHomeClick)
                                           .Add("OnPlay", &ArcheryMenuButtons::OnPlay)
                                           .Add("OnGoClick", &ArcheryMenuButtons::OnGoClick)
                                           .Add("OnStoreClick", &ArcheryMenuButtons::OnStoreClick)
                                           .Add("OnBackClick", &ArcheryMenuButtons::OnBackClick)
                                           .Add("OnSkillClick", &ArcheryMenuButtons::OnSkillClick)
                                           .Add("OnReset", &ArcheryMenuButtons::OnReset);
  return table;
}

}  // namespace archery
