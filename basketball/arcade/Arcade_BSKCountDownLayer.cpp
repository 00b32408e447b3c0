/*
 * Runs the opening sequence each time the layer is enabled. OnEnable puts the stage into its
 * count-down state, resets both images and starts Run, which pops them in turn and then hands
 * control to the stage's StartGame. Because the layer hides itself at the end, activating it again
 * repeats the sequence.
 */
#include "basketball/arcade/Arcade_BSKCountDownLayer.h"

#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/ScaledWait.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

constexpr float kStartScale = 0.5f;
constexpr float kEndScale = 2;
constexpr float kPopSeconds = 1;

void Prepare(sv::Graphic* image) {
  if (!image) return;
  sv::Color color = image->color();
  // A finished pop leaves alpha 0 and scale 2, so both are put back to their start values for the
  // next showing.
  color.a = 1;
  image->SetColor(color);
  image->transform()->SetLocalScale({kStartScale, kStartScale, kStartScale});
  image->gameObject()->SetActive(false);
}

}  // namespace

void Arcade_BSKCountDownLayer::OnEnable() {
  if (Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get()) {
    stage->gameStatus = GameStatus::Status_CountDown;
    if (targetText) targetText->SetText("TARGET " + std::to_string(stage->targetScore));
  }
  Prepare(readyImg.get());
  Prepare(goImg.get());
  StartCoroutine(Run());
}

sv::Routine Arcade_BSKCountDownLayer::Run() {
  // Ready pops at 0.5 s, go at 1.3 s, and play starts at 2.3 s.
  co_await ScaledWait(kLeadIn);
  if (readyImg) Pop(*readyImg);
  co_await ScaledWait(kReadyFor);
  if (goImg) Pop(*goImg);
  co_await ScaledWait(kGoFor);
  if (Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get()) {
    stage->gameStatus = GameStatus::Status_Normal;
    stage->StartGame();
  }
  // Last: hiding the layer ends this routine.
  gameObject()->SetActive(false);
}

void Arcade_BSKCountDownLayer::Pop(sv::Graphic& image) {
  image.gameObject()->SetActive(true);
  sv::Tweens::Fade(image, 0, kPopSeconds);
  sv::Tweens::Scale(*image.transform(), kEndScale, kPopSeconds);
}

}  // namespace arcade
