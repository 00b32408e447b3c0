#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"

namespace sv {

enum class PlayMode { StopSameLayer, StopAll };
enum class QueueMode { CompleteOthers, PlayNow };

// Plays clips by name on its object and the children the clips name: play, cross-fade, blend,
// queue, stop. Several clips may play at once, weighed within their layers. An unknown clip
// name is logged once and the call does nothing.
class Animation final : public AnimationPlayer {
 public:
  static constexpr std::string_view kClassName = "Animation";
  // Adds a clip under `name` (the clip's own name when empty), replacing one of that name.
  AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  void RemoveClip(std::string_view name);
  AnimationState* GetState(std::string_view name) const;
  AnimationState* operator[](std::string_view name) const { return GetState(name); }

  // The clip that Play() without a name plays, and that plays by itself whenever the
  // component is enabled when `playAutomatically` is set.
  std::string defaultClip;
  bool playAutomatically = true;

  // Starts the clip at full weight (from its start unless it is already playing) and stops
  // the others of its layer (or all of them). False for an unknown name.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the clip in and the others of its layer (or all) out over `fadeLength` seconds;
  // the faded-out clips stop.
  void CrossFade(std::string_view name, float fadeLength = 0.3f,
                 PlayMode mode = PlayMode::StopSameLayer);
  // Fades one clip towards a weight, leaving the others as they are.
  void Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);
  // Plays the clip once every clip now playing has ended (or at once with PlayNow); a
  // cross-fade starts that many seconds before the end.
  void PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                  PlayMode mode = PlayMode::StopSameLayer);
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  // Writes the pose of the current times now, without moving time on.
  void Sample();

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  void OnEnable() override;

 protected:
  void MoveOn(float deltaTime, std::vector<AnimationCall>& calls) override;
  void Weigh(PoseMixer& mixer) const override;
  void Posed() override;

 private:
  struct Queued {
    std::string name;
    float fadeLength;
    PlayMode mode;
  };

  AnimationState* Find(std::string_view name) const;
  void StopOthers(const AnimationState& kept, PlayMode mode, float fadeLength);
  void Enqueue(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode);
  void StartQueued();
  bool AllEndWithin(float seconds) const;

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::deque<Queued> queue_;
};

}  // namespace sv
