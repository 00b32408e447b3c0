/*
 * Draws a level button once at start from the stored progress, and loads the level's scene on a
 * click. Both steps ask ArcheryProgress, so the look is not refreshed if progress changes later.
 */
#include "sports/archery/LevelLoader.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryProgress.h"

namespace archery {

void LevelLoader::Start() {
  const bool open = ArcheryProgress::Open(level);
  if (button) button->SetInteractable(open);
  if (image) image->SetColor(open ? UnlockSprt : LockSprt);
  if (noTxt) noTxt->SetText(open ? std::to_string(level) : "");
  if (lockMark) lockMark->SetActive(!open);
}

void LevelLoader::onClick() {
  // Asked again here because `button` may be unset, in which case Start disabled nothing.
  if (!ArcheryProgress::Open(level)) return;
  sv::SceneManager::LoadScene(ArcheryProgress::LevelScene(level));
}

const sv::MethodTable& LevelLoader::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<LevelLoader>().Add("onClick", &LevelLoader::onClick);
  return table;
}

}  // namespace archery
