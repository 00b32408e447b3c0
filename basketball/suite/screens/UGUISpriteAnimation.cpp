/*
 * Update gathers frame time and, once an interval has passed, NextFrame moves mCurFrame and puts
 * that sprite on the image found in Awake. Starting to play shows nothing by itself, so the image
 * keeps its sprite for the first interval. Play and PlayReverse go on from the current frame,
 * while Stop and Rewind return to frame 0.
 */
#include "basketball/suite/screens/UGUISpriteAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace suite {

void UGUISpriteAnimation::Awake() { ImageSource = gameObject()->GetComponent<sv::Image>(); }

void UGUISpriteAnimation::Start() {
  if (AutoPlay) {
    Play();
  } else {
    IsPlaying = false;
  }
}

void UGUISpriteAnimation::Update() {
  if (!IsPlaying || FrameCount() == 0) return;
  mDelta += sv::Time::deltaTime();
  // At 5 FPS the frame changes once more than 0.2 s has gathered. The reset drops the excess, so a
  // long frame still advances by one sprite.
  if (mDelta <= 1 / FPS) return;
  mDelta = 0;
  NextFrame();
}

void UGUISpriteAnimation::NextFrame() {
  const int next = mCurFrame + (Foward ? 1 : -1);
  if (next >= FrameCount() || next < 0) {
    if (!Loop) {
      IsPlaying = false;
      return;
    }
    mCurFrame = next < 0 ? FrameCount() - 1 : 0;
  } else {
    mCurFrame = next;
  }
  SetSprite(mCurFrame);
}

void UGUISpriteAnimation::SetSprite(int frame) {
  if (!ImageSource || frame < 0 || frame >= FrameCount()) return;
  ImageSource->SetSprite(SpriteFrames[frame]);
  ImageSource->SetNativeSize();
}

void UGUISpriteAnimation::Play() {
  IsPlaying = true;
  Foward = true;
}

void UGUISpriteAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void UGUISpriteAnimation::Stop() {
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = false;
}

void UGUISpriteAnimation::Rewind() {
  mCurFrame = 0;
  SetSprite(0);
  Play();
}

}  // namespace suite
