/*
 * Assembles the canvas that chained scenes share and adapts it for levels played on their own. Add
 * registers the template on first need, instantiates it, and sets the game number and chain length
 * on the copy; Build is the callback that fills in the panels, buttons and badge. StandAlone and
 * WinFooter then work on a finished canvas and find its parts by object name, so the names given
 * in Build and the paths looked up here must stay in step.
 */
#include "hub/ChainCanvas.h"

#include "hub/AdsController.h"
#include "hub/CanvasKit.h"
#include "hub/OnEnablePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

// Above the games' own canvases.
constexpr int kSortingOrder = 10;

const sv::Color kWindow{0.12f, 0.15f, 0.27f};
const sv::Vector2 kWindowSize{440, 360};
const sv::Color kGold{1.0f, 0.82f, 0.25f};
const sv::Color kRed{1.0f, 0.42f, 0.36f};
const sv::Color kGo{0.2f, 0.68f, 0.32f};
const sv::Color kAgain{0.33f, 0.44f, 0.68f};
const sv::Color kVideo{0.92f, 0.55f, 0.12f};

// A result panel: a dimmed screen that keeps taps from the game, and a window with a title.
sv::Transform& ResultPanel(const char* name, sv::Transform& canvas, bool won, const char* title,
                           const sv::Color& titleColor) {
  auto& panel = CanvasKit::Cover(name, canvas);
  CanvasKit::Fill(panel, {0, 0, 0, 0.55f}, true);
  panel.gameObject()->AddComponent<OnEnablePanel>()->LevelComplete = won;
  auto& window = CanvasKit::Box("Window", *panel.transform(), kWindowSize);
  CanvasKit::Fill(window, kWindow, true);
  CanvasKit::Label(CanvasKit::Box("Title", *window.transform(), {420, 70}, {0, 115}), title, 40,
                   titleColor);
  // The panel starts hidden because OnEnablePanel does its counting when the panel turns from
  // hidden to shown.
  panel.gameObject()->SetActive(false);
  return *window.transform();
}

// A missing panel gives null, which StandAlone takes as nothing to change.
sv::Transform* Part(sv::GameObject* panel, std::string_view path) {
  return panel ? panel->transform()->Find(path) : nullptr;
}

// The part must carry a Button. Its click event is emptied first, otherwise the template's own
// binding, such as GenericNext, would still run beside the new one.
void Rebind(sv::Transform* part, sv::Component& target, const std::string& method) {
  auto& button = *part->gameObject()->GetComponent<sv::Button>();
  button.onClick = {};
  button.onClick.Bind(target, method);
}

}  // namespace

void ChainCanvas::StandAlone(MainCanvasScript& canvas, int level, sv::Component& target,
                             const std::string& method, const std::string& skipMethod) {
  // Without its OnEnablePanel a panel can still be shown, but showing it no longer raises the
  // stored level number.
  for (sv::GameObject* panel : {canvas.LevelComplete.get(), canvas.LevelFailed.get()}) {
    if (!panel) continue;
    if (auto* counter = panel->GetComponent<OnEnablePanel>()) sv::Object::Destroy(counter);
  }
  if (canvas.levelText) canvas.levelText->SetText("Level " + std::to_string(level));
  // The label is let go after it is written: the canvas's Start calls ShowLevelNumber, which would
  // replace this text with the chain's count, and it skips a null label.
  canvas.levelText = nullptr;
  if (sv::Transform* next = Part(canvas.LevelComplete.get(), "Window/NextButton")) {
    Rebind(next, target, method);
  }
  if (sv::Transform* skip = Part(canvas.LevelFailed.get(), "Window/SkipButton")) {
    if (skipMethod.empty()) {
      skip->gameObject()->SetActive(false);
    } else {
      Rebind(skip, target, skipMethod);
    }
  }
}

// Needs the win panel and its "Window" child in place. The footer hangs centred under the window
// with the edges touching: for a height of 60 its centre lies at -(360 + 60) / 2 = -210, so its
// top is at -180, the window's lower edge.
sv::RectTransform& ChainCanvas::WinFooter(MainCanvasScript& canvas, float height) {
  sv::Transform& window = *Part(canvas.LevelComplete.get(), "Window");
  auto& footer = CanvasKit::Box("Footer", window, {kWindowSize.x, height},
                                {0, -(kWindowSize.y + height) / 2});
  CanvasKit::Fill(footer, kWindow, true);
  return footer;
}

void ChainCanvas::RegisterTemplate() { sv::Templates::Register(kTemplate, &ChainCanvas::Build); }

void ChainCanvas::Build(sv::GameObject& root) {
  CanvasKit::MakeCanvas(root, kSortingOrder);
  auto& canvas = *root.AddComponent<MainCanvasScript>();
  sv::Transform& base = *root.transform();

  sv::Transform& won = ResultPanel("LevelComplete", base, true, "LEVEL COMPLETE", kGold);
  // Buttons reach the canvas by method name, so each name used here has to be listed in
  // MainCanvasScript::Methods.
  CanvasKit::MakeButton("NextButton", won, "NEXT", kGo, {300, 80}, {0, 10}, canvas,
                        "GenericNext");
  CanvasKit::MakeButton("RestartButton", won, "RESTART", kAgain, {300, 64}, {0, -95}, canvas,
                        "RestartBtn");
  // Games show the whole panel, dimmed screen included, so the reference goes to the window's
  // parent.
  canvas.LevelComplete = won.parent()->gameObject();

  sv::Transform& lost = ResultPanel("LevelFailed", base, false, "LEVEL FAILED", kRed);
  CanvasKit::MakeButton("RetryButton", lost, "RETRY", kAgain, {300, 80}, {0, 10}, canvas,
                        "RestartBtn");
  CanvasKit::MakeButton("SkipButton", lost, "SKIP: WATCH VIDEO", kVideo, {360, 64}, {0, -95},
                        canvas, "RewardClick");
  canvas.LevelFailed = lost.parent()->gameObject();

  // Made last, so it is drawn over the panels' dimmed screen and the count stays readable.
  auto& badge = CanvasKit::Box("LevelBadge", base, {260, 64});
  // Anchor and pivot both sit at the middle of the top edge, so the offset below leaves a gap of
  // 24 units between the screen's top and the badge.
  badge.SetAnchors({0.5f, 1}, {0.5f, 1});
  badge.SetPivot({0.5f, 1});
  badge.SetAnchoredPosition({0, -24});
  CanvasKit::Fill(badge, {0, 0, 0, 0.45f}, false);
  // The text is only a first value: the canvas's Start writes the stored level number over it.
  canvas.levelText = &CanvasKit::Label(CanvasKit::Cover("LevelText", *badge.transform()),
                                       "Level 1", 36, sv::Color::white());
}

MainCanvasScript& ChainCanvas::Add(int nextNow, int maxLevel) {
  if (!sv::Templates::Has(kTemplate)) RegisterTemplate();
  auto& canvas = *sv::Templates::Instantiate(kTemplate)->GetComponent<MainCanvasScript>();
  canvas.nextNow = nextNow;
  canvas.maxLevel = maxLevel;

  sv::GameObject* effect = sv::GameObject::Create("particlework");
  auto& particles = *effect->AddComponent<sv::ParticleSystem>();
  particles.burstCount = 120;
  particles.startSpeed = 6;
  particles.startSize = 0.25f;
  particles.startLifetime = 1.6f;
  particles.gravityModifier = 1;
  particles.startColor = kGold;
  // The effect waits inactive, and the canvas holds the reference through which it can be shown.
  effect->SetActive(false);
  canvas.particlework = effect;

  sv::GameObject::Create("AdsController")->AddComponent<AdsController>();
  return canvas;
}

}  // namespace hub
