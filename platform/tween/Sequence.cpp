/*
 * Turns calls on a sequence handle into edits of its SequenceCore timeline. The cores are looked
 * up afresh on each call, so a handle whose sequence is gone does nothing, and returning *this
 * keeps the chain going. Calls that take a tween pass it through Joinable first, and only an
 * accepted child reaches the timeline.
 */
#include "platform/tween/Sequence.h"

#include "platform/log/Debug.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenSystem.h"

namespace sv {

SequenceCore* Sequence::sequence() const {
  TweenCore* c = core();
  // The cast also yields null when the id belongs to a tween that is not a sequence.
  return c && !c->killed() ? dynamic_cast<SequenceCore*>(c) : nullptr;
}

TweenCore* Sequence::Joinable(const Tween& tween) const {
  TweenSystem* system = TweenSystem::Current();
  TweenCore* child = system ? system->Find(tween.handle()) : nullptr;
  SequenceCore* into = sequence();
  if (!into || !child || child->killed()) return nullptr;
  // With two owners, two timelines would drive the same child.
  if (child->owner) {
    Debug::LogWarning("A tween already in a sequence cannot join another one; ignored");
    return nullptr;
  }
  // The walk starts at this sequence and climbs through its owners, so it catches both A.Append(A)
  // and, when A holds B, B.Append(A). Either would make a cycle of owners.
  for (TweenCore* s = into; s; s = s->owner) {
    if (s == child) {
      Debug::LogWarning("A sequence cannot hold itself; ignored");
      return nullptr;
    }
  }
  return child;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (TweenCore* child = Joinable(tween)) sequence()->Append(*child);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (TweenCore* child = Joinable(tween)) sequence()->Join(*child);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (TweenCore* child = Joinable(tween)) sequence()->Prepend(*child);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (TweenCore* child = Joinable(tween)) sequence()->Insert(at, *child);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* s = sequence()) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (SequenceCore* s = sequence()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  if (SequenceCore* s = sequence()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace sv
