/*
 * Implements the handle calls shared by Tween and Sequence. A handle holds only an id, and core()
 * looks it up in the current TweenSystem on each call, so a stale handle finds nothing and the
 * call falls through quietly. Queries and setters work on a live tween, nested or not, by way of
 * Live and Change. Playback calls go through Controllable, which also turns away tweens owned by a
 * sequence.
 */
#include "platform/tween/TweenApi.h"

#include "platform/log/Debug.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace sv {
namespace {

// A killed core can still be found by its id, so finding one is not enough; it must also not be
// killed.
TweenCore* Live(TweenCore* core) { return core && !core->killed() ? core : nullptr; }

// Only top-level tweens are played and stopped by hand; a sequence drives its own.
TweenCore* Controllable(TweenCore* core) {
  core = Live(core);
  return core && !core->owner ? core : nullptr;
}

// Runs the change only on a live core but returns the handle either way, so a chain of setters on
// a dead tween is harmless.
template <class Self, class F>
Self& Change(TweenCore* core, Self& self, F&& change) {
  if (TweenCore* c = Live(core)) change(*c);
  return self;
}

}  // namespace

// The pointer is meant for the current call only; the next call looks the id up again. Without a
// current system there is no core.
template <class Self>
TweenCore* TweenApi<Self>::core() const {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->Find(id_) : nullptr;
}

template <class Self>
bool TweenApi<Self>::IsActive() const { return Live(core()) != nullptr; }

template <class Self>
bool TweenApi<Self>::IsPlaying() const {
  TweenCore* c = Live(core());
  return c && c->playing();
}

// False for a running tween and also for one that is gone, so a tween that finished and was then
// killed no longer reads as complete.
template <class Self>
bool TweenApi<Self>::IsComplete() const {
  TweenCore* c = Live(core());
  return c && c->complete();
}

template <class Self>
float TweenApi<Self>::Duration(bool includeLoops) const {
  TweenCore* c = Live(core());
  if (!c) return 0;
  // Without loops this is the length of a single loop.
  return includeLoops ? static_cast<float>(c->FullDuration()) : c->duration;
}

template <class Self>
int TweenApi<Self>::CompletedLoops() const {
  TweenCore* c = Live(core());
  return c ? c->CompletedLoops() : 0;
}

template <class Self>
std::string TweenApi<Self>::id() const {
  TweenCore* c = Live(core());
  return c ? c->id : std::string();
}

template <class Self>
Self& TweenApi<Self>::SetId(std::string id) {
  return Change(core(), self(), [&](TweenCore& c) { c.id = std::move(id); });
}

template <class Self>
Self& TweenApi<Self>::SetTarget(Object& target) {
  return Change(core(), self(), [&](TweenCore& c) {
    c.target = Ref<Object>(&target);
    // A separate flag, because a Ref whose object has died tests false just like an empty one; the
    // flag tells a lost target from none at all.
    c.hasTarget = true;
  });
}

// Set the delay before adding the tween to a sequence: SequenceCore::Insert folds it into the
// start time, and a later value does not move the child on the timeline.
template <class Self>
Self& TweenApi<Self>::SetDelay(float seconds) {
  return Change(core(), self(), [&](TweenCore& c) { c.delay = seconds; });
}

template <class Self>
Self& TweenApi<Self>::SetEase(Ease ease) {
  return Change(core(), self(), [&](TweenCore& c) {
    c.ease = ease;
    // Drops a curve set by an earlier call, so it cannot outlast the switch to a named ease.
    c.curve.reset();
  });
}

template <class Self>
Self& TweenApi<Self>::SetEase(const AnimationCurve& curve) {
  return Change(core(), self(), [&](TweenCore& c) { c.curve = curve; });
}

template <class Self>
Self& TweenApi<Self>::SetLoops(int loops, LoopType type) {
  return Change(core(), self(), [&](TweenCore& c) {
    // Zero loops would leave nothing to play, so it counts as one. Negative values pass through
    // and mean looping without end.
    c.loops = loops == 0 ? 1 : loops;
    c.loopType = type;
  });
}

template <class Self>
Self& TweenApi<Self>::SetRelative(bool relative) {
  return Change(core(), self(), [&](TweenCore& c) { c.relative = relative; });
}

template <class Self>
Self& TweenApi<Self>::From(bool isRelative) {
  return Change(core(), self(), [&](TweenCore& c) {
    // A tween that cannot run from a value stays as it was, and the chain goes on after the
    // warning.
    if (!c.MakeFrom(isRelative)) Debug::LogWarning("This tween cannot run from a value; ignored");
  });
}

template <class Self>
Self& TweenApi<Self>::SetUnscaledTime(bool unscaled) {
  return Change(core(), self(), [&](TweenCore& c) { c.unscaled = unscaled; });
}

template <class Self>
Self& TweenApi<Self>::SetAutoKill(bool autoKill) {
  return Change(core(), self(), [&](TweenCore& c) { c.autoKill = autoKill; });
}

// There is one slot per event, so a second call replaces the first callback instead of adding to
// it. The other callback setters work the same way.
template <class Self>
Self& TweenApi<Self>::OnStart(Callback callback) {
  return Change(core(), self(), [&](TweenCore& c) { c.onStart = std::move(callback); });
}

template <class Self>
Self& TweenApi<Self>::OnUpdate(Callback callback) {
  return Change(core(), self(), [&](TweenCore& c) { c.onUpdate = std::move(callback); });
}

template <class Self>
Self& TweenApi<Self>::OnStepComplete(Callback callback) {
  return Change(core(), self(), [&](TweenCore& c) { c.onStepComplete = std::move(callback); });
}

template <class Self>
Self& TweenApi<Self>::OnComplete(Callback callback) {
  return Change(core(), self(), [&](TweenCore& c) { c.onComplete = std::move(callback); });
}

template <class Self>
Self& TweenApi<Self>::OnKill(Callback callback) {
  return Change(core(), self(), [&](TweenCore& c) { c.onKill = std::move(callback); });
}

// On a tween inside a sequence this does nothing; play the sequence instead.
template <class Self>
void TweenApi<Self>::Play() {
  if (TweenCore* c = Controllable(core())) c->Play();
}

template <class Self>
void TweenApi<Self>::Pause() {
  if (TweenCore* c = Controllable(core())) c->Pause();
}

template <class Self>
void TweenApi<Self>::Restart(bool includeDelay) {
  if (TweenCore* c = Controllable(core())) c->Restart(includeDelay);
}

template <class Self>
void TweenApi<Self>::Rewind() {
  if (TweenCore* c = Controllable(core())) c->Rewind();
}

template <class Self>
void TweenApi<Self>::Complete() {
  if (TweenCore* c = Controllable(core())) c->Complete();
}

// A nested tween cannot be killed through its own handle, which keeps the child pointers in its
// sequence's timeline from being cut off one by one.
template <class Self>
void TweenApi<Self>::Kill(bool complete) {
  TweenCore* c = Controllable(core());
  if (!c) return;
  // Completing comes first, while the tween is still live.
  if (complete) c->Complete();
  c->Kill();
}

template <class Self>
void TweenApi<Self>::PlayBackwards() {
  if (TweenCore* c = Controllable(core())) c->PlayBackwards();
}

template <class Self>
void TweenApi<Self>::PlayForward() {
  if (TweenCore* c = Controllable(core())) c->PlayForward();
}

template <class Self>
void TweenApi<Self>::Goto(float seconds, bool andPlay) {
  if (TweenCore* c = Controllable(core())) c->Goto(seconds, andPlay);
}

// The member definitions live in this source file, so each handle type must be instantiated here;
// a new one without its own line would fail to link.
template class TweenApi<Tween>;
template class TweenApi<Sequence>;

}  // namespace sv
