#pragma once
#include "platform/tween/Tween.h"
#include "platform/tween/TweenApi.h"

namespace sv {

class SequenceCore;

// A handle to a sequence: tweens and callbacks placed on one timeline that plays, loops and is
// killed as one tween. A tween put in a sequence is driven by it from then on, so it is made
// for the sequence and not controlled on its own.
class Sequence : public TweenApi<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenApi(id) {}
  operator Tween() const { return Tween(id_); }

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the tween appended or inserted last, to run beside it.
  Sequence& Join(const Tween& tween);
  // At the start, moving everything else later by its length.
  Sequence& Prepend(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

 private:
  SequenceCore* sequence() const;
  // The tween's core when it may join this sequence (alive, not nested, not an enclosing one).
  TweenCore* Joinable(const Tween& tween) const;
};

}  // namespace sv
