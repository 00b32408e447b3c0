/*
 * Swaps the arrow picture on the menu's button. OnFinish and OnBringIn each pick a sprite name and
 * pass it to ShowArrow, which changes the button and then refreshes the panel.
 */
#include "baseball/foundation/ui/OnFinishMenu.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

using namespace sv;

void OnFinishMenu::OnFinish() { ShowArrow("xiala_xiala"); }

void OnFinishMenu::OnBringIn() { ShowArrow("xiala_shangla"); }

void OnFinishMenu::ShowArrow(const char* sprite) {
  if (UIButton* button = spriteMenu.get()) {
    button->SetNormalSprite(sprite);
    // Fits the size to the new picture, which may differ from the last one.
    if (auto* picture = button->GetComponent<UISprite>()) picture->MakePixelPerfect();
  }
  if (uiPanel) uiPanel->Refresh();
}

const MethodTable& OnFinishMenu::Methods() const {
  // These strings are the names the tweens call, so renaming one here means changing the tweens as
  // well.
  static const MethodTable table = MethodTable::Of<OnFinishMenu>()
                                       .Add("OnFinish", &OnFinishMenu::OnFinish)
                                       .Add("OnBringIn", &OnFinishMenu::OnBringIn);
  return table;
}

}  // namespace baseball
