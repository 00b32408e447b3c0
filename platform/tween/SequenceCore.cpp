/*
 * Plays children and callbacks from one list sorted by start time. The placing methods set each
 * child's owner and start, and Apply turns its fraction into a time on the timeline and visits the
 * items there. Visit compares that time with lastTime_, the time of the previous Apply, to decide
 * which callbacks were passed.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/log/Debug.h"

namespace sv {

// Linear, so the fraction given to Apply maps straight to seconds; another ease would warp the
// whole timeline.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

void SequenceCore::Place(Item item) {
  // upper_bound puts an item after those with the same start, so ties keep the order in which they
  // were added.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& i) { return start < i.start; });
  items_.insert(at, std::move(item));
}

void SequenceCore::Insert(double at, TweenCore& child) {
  if (child.loops < 0) {
    Debug::LogWarning("A tween without end of loops plays one loop inside a sequence");
    child.loops = 1;
  }
  child.owner = this;
  // The child's delay becomes part of its start: at 2 with a delay of 0.5 it starts at 2.5, while
  // lastStart_ stays 2 for a later Join.
  const double start = at + child.delay;
  child.delay = 0;
  duration = static_cast<float>(std::max<double>(duration, start + child.FullDuration()));
  lastStart_ = at;
  Place({start, &child, nullptr});
}

void SequenceCore::InsertCallback(double at, Callback callback) {
  duration = static_cast<float>(std::max<double>(duration, at));
  Place({at, nullptr, std::move(callback)});
}

void SequenceCore::Append(TweenCore& child) { Insert(duration, child); }

void SequenceCore::Join(TweenCore& child) {
  const double at = lastStart_;
  Insert(at, child);
}

void SequenceCore::Prepend(TweenCore& child) {
  Shift(child.delay + child.FullDuration());
  Insert(0, child);
}

void SequenceCore::PrependInterval(double seconds) {
  Shift(seconds);
  duration += static_cast<float>(seconds);
}

void SequenceCore::Shift(double seconds) {
  for (Item& item : items_) item.start += seconds;
  // Moves along with the items, so Join still lines up with the same tween.
  lastStart_ += seconds;
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& visit) {
  for (Item& item : items_) {
    if (item.child) visit(*item.child);
  }
}

void SequenceCore::Apply(float eased, int) {
  const double time = double(eased) * duration;
  const bool forward = time >= lastTime_;
  // Forward play visits items in time order, backward play in reverse, so of two children
  // that touch the same value the later one wins going forward and the earlier one going back.
  // Indices, not iterators: a callback may add to the timeline.
  if (forward) {
    for (size_t i = 0; i < items_.size() && !killed(); ++i) Visit(items_[i], time, true);
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed();) Visit(items_[i], time, false);
  }
  // Updated only after the visits, since Visit needs the previous time.
  lastTime_ = time;
}

void SequenceCore::Visit(Item& item, double time, bool forward) {
  const bool events = forward && firing();
  if (item.callback) {
    // The open lower bound keeps a callback from firing again on the next frame, and the -1 set at
    // a loop's start lets one at time 0 fire.
    if (events && lastTime_ < item.start && item.start <= time) {
      // The callback may add items and reallocate the list, destroying the stored function while
      // it runs; the copy outlives that.
      Callback copy = item.callback;
      copy();
    }
    return;
  }
  TweenCore& child = *item.child;
  // A child not yet reached is left alone, so its start values are not read early. One already
  // started is still moved when play goes back past its start.
  if (time < item.start && !child.startupDone()) return;
  child.EnsureStarted(events);
  child.MoveTo(time - item.start, events);
}

}  // namespace sv
