/*
 * Lays out the dialog in code and runs its short life. Build is registered under a template name,
 * which has to happen before the dialog is instantiated by that name; Start then slides the panel
 * in, and the end of the slide schedules the destruction of the whole object.
 */
#include "basketball/arcade/Arcade_MessageDialog.h"

#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kStay = 1;

void Build(sv::GameObject& root) {
  auto& cover = sv::RectTransform::Of(root);
  cover.SetSizeDelta({hub::CanvasKit::kReferenceWidth, hub::CanvasKit::kReferenceHeight});
  hub::CanvasKit::Fill(cover, {0, 0, 0, 0.4f}, true);
  auto& panel = hub::CanvasKit::Box("dialog", *root.transform(), {420, 140}, {0, -600});
  hub::CanvasKit::Fill(panel, {0.12f, 0.15f, 0.27f}, false);
  auto& dialog = *root.AddComponent<Arcade_MessageDialog>();
  dialog.dialog = &panel;
  dialog.message = &hub::CanvasKit::Label(hub::CanvasKit::Cover("Message", *panel.transform()), "",
                                          30, sv::Color::white());
}

}  // namespace

void Arcade_MessageDialog::RegisterTemplate() {
  if (!sv::Templates::Has(kTemplate)) sv::Templates::Register(kTemplate, &Build);
}

// The stay is measured by the time scale of the moment the panel arrives, so at a stopped
// time the message goes at once.
void Arcade_MessageDialog::Start() {
  if (!dialog) return;
  // The callback runs half a second later, so it holds a reference it can test instead of a bare
  // pointer.
  sv::Ref<Arcade_MessageDialog> self = this;
  // Unscaled time lets the panel arrive even while the game's time is stopped.
  sv::Tweens::LocalMove(*dialog->transform(), {0, 0, 0}, kSlideSeconds)
      .SetEase(sv::Ease::OutQuad)
      .SetUnscaledTime()
      .SetTarget(*this)
      .OnComplete([self] {
        // At a time scale of 1 the delay is 1, at 0.5 it is 0.5.
        if (self) Destroy(self->gameObject(), kStay * sv::Time::timeScale());
      });
}

void Arcade_MessageDialog::SetContent(const std::string& text) {
  if (message) message->SetText(text);
}

}  // namespace arcade
