#pragma once
#include <vector>

#include "platform/tween/TweenCore.h"

namespace sv {

// A timeline of tweens and callbacks placed at times. Children start (read their start values)
// when the timeline first reaches them; callbacks fire when forward play passes their time.
class SequenceCore : public TweenCore {
 public:
  SequenceCore();

  // Places `child` at `at` seconds; its own delay moves it later on the timeline.
  void Insert(double at, TweenCore& child);
  void InsertCallback(double at, Callback callback);
  void Append(TweenCore& child);
  void Join(TweenCore& child);
  void Prepend(TweenCore& child);
  void AppendCallback(Callback callback) { InsertCallback(duration, std::move(callback)); }
  void AppendInterval(double seconds) { duration += static_cast<float>(seconds); }
  void PrependInterval(double seconds);

  void ForEachChild(const std::function<void(TweenCore&)>& visit) override;

 protected:
  void Apply(float eased, int loopIndex) override;
  void OnLoopRestart() override { lastTime_ = -1; }

 private:
  struct Item {
    double start;
    TweenCore* child;  // owned by the tween system, freed with this sequence
    Callback callback;
  };
  void Place(Item item);
  void Shift(double seconds);
  void Visit(Item& item, double time, bool forward);

  std::vector<Item> items_;
  double lastStart_ = 0;
  double lastTime_ = -1;
};

}  // namespace sv
