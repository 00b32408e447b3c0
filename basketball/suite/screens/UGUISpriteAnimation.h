#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
}

namespace suite {

// Plays a list of sprites on its object's image at a frame rate, forward or backward, once or
// looping.
class UGUISpriteAnimation : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "UGUISpriteAnimation";

  sv::Ref<sv::Image> ImageSource;
  int mCurFrame = 0;
  float mDelta = 0;
  float FPS = 5;
  std::vector<sv::Sprite> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  void Play();
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();

 private:
  void SetSprite(int frame);
  void NextFrame();
};

}  // namespace suite
