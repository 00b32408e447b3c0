/*
 * Builds tweens and steers running ones in groups. The factories pick a core type, usually with
 * lambdas that read and write one property, and pass it to Add, which fills in duration and target
 * and gives the core to the running TweenSystem. Lambdas over scene objects hold raw pointers, so
 * the same object has to be the tween's target: the core checks that it is alive before it applies
 * a value. The control calls all go through Control, which visits the top-level tweens with a
 * matcher and an action.
 */
#include "platform/tween/Tweens.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/tween/BlendTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TextTween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/VibrationTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace sv {
namespace {

// Without a running application the core is destroyed on return and the caller gets an empty
// handle. hasTarget is kept apart from the reference so that a target that has since gone can be
// told from one that was never given; only the first stops the tween.
template <class Core>
Tween Add(std::unique_ptr<Core> core, float duration, Object* target) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) {
    Debug::LogError("A tween was made without a running application; ignored");
    return {};
  }
  core->duration = duration;
  if (target) {
    core->target = Ref<Object>(target);
    core->hasTarget = true;
  }
  return Tween(system->Add(std::move(core)));
}

// Callers that pass lambdas must name T, since it cannot be deduced from a lambda through
// std::function. The To overloads already hold std::function values and leave it out.
template <class T>
Tween Value(std::function<T()> get, std::function<void(const T&)> set, T to, float duration,
            Object* target) {
  return Add(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to), duration, target);
}

// A vector of a transform reached through a getter and a setter.
struct Channel {
  std::function<Vector3()> get;
  std::function<void(const Vector3&)> set;
};

// The lambdas keep the bare pointer, so whoever uses a channel must also make this transform the
// tween's target.
Channel LocalPosition(Transform* t) {
  return {[t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }};
}
Channel LocalEuler(Transform* t) {
  return {[t] { return t->localEulerAngles(); }, [t](const Vector3& v) { t->SetLocalEulerAngles(v); }};
}
Channel LocalScale(Transform* t) {
  return {[t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }};
}

Tween Vibrate(Transform& t, Channel channel, VibrationTween::Offset offset, float duration) {
  auto core = std::make_unique<VibrationTween>(std::move(channel.get), std::move(channel.set),
                                               std::move(offset));
  // Replaces the default OutQuad, so that the swings are spread evenly over the duration instead
  // of crowding at its start.
  core->ease = Ease::Linear;
  return Add(std::move(core), duration, &t);
}

// `local` picks the getter and the setter together; reading in one space and writing in the other
// would make the transform jump.
Tween Rotation(Transform& t, bool local, Vector3 euler, float duration, RotateMode mode) {
  Transform* p = &t;
  RotateTween::Getter get = [p, local] { return local ? p->localRotation() : p->rotation(); };
  RotateTween::Setter set = [p, local](const Quaternion& q) {
    local ? p->SetLocalRotation(q) : p->SetRotation(q);
  };
  return Add(std::make_unique<RotateTween>(std::move(get), std::move(set), euler, mode), duration, &t);
}

// A game object matches tweens on itself and on its components, but not the other way round:
// asking for a component does not find tweens on its game object. A tween without a target gives a
// null pointer, which the cast passes on as null, so it matches nothing.
bool OnTarget(const TweenCore& core, const Object& target) {
  const Object* on = core.target.get();
  if (on == &target) return true;
  const auto* component = dynamic_cast<const Component*>(on);
  return component && component->gameObject() == &target;
}

int Control(const std::function<bool(const TweenCore&)>& match,
            const std::function<void(TweenCore&)>& act) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) return 0;
  int reached = 0;
  system->ForEachTopLevel([&](TweenCore& core) {
    if (!match(core)) return;
    // Counted before acting, so the result says how many tweens matched, not how many changed:
    // Play on a completed tween that is still kept counts as 1.
    ++reached;
    act(core);
  });
  return reached;
}

// Holds a view, not a copy, of the id. That is enough because Control finishes its visit before
// the caller's string can go; do not store the matcher.
std::function<bool(const TweenCore&)> WithId(std::string_view id) {
  return [id](const TweenCore& core) { return core.id == id; };
}

std::function<bool(const TweenCore&)> On(const Object& target) {
  return [&target](const TweenCore& core) { return OnTarget(core, target); };
}

// With autoKill on, Complete may already have killed the tween; Kill then returns at once, so
// onKill runs a single time. A tween that loops without end ignores Complete and is just killed
// where it stands.
void Killing(TweenCore& core, bool complete) {
  if (complete) core.Complete();
  core.Kill();
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
  Transform* p = &t;
  return Value<Vector3>([p] { return p->position(); }, [p](const Vector3& v) { p->SetPosition(v); },
                        to, duration, &t);
}

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
  Channel c = LocalPosition(&t);
  return Value<Vector3>(std::move(c.get), std::move(c.set), to, duration, &t);
}

Tween Tweens::BlendableLocalMoveBy(Transform& t, Vector3 by, float duration) {
  Channel c = LocalPosition(&t);
  return Add(std::make_unique<BlendTween>(std::move(c.get), std::move(c.set), by), duration, &t);
}

// One float tween serves all the axis moves, with `axis` as the index into the vector: 0 for x, 1
// for y, 2 for z.
Tween Tweens::MoveAxis(Transform& t, int axis, float to, float duration, bool local) {
  Transform* p = &t;
  auto get = [p, axis, local] { return (local ? p->localPosition() : p->position())[axis]; };
  auto set = [p, axis, local](const float& value) {
    // The whole vector is read again on each write, so the other two axes keep what the game or
    // another tween has given them. A MoveX and a MoveZ on one transform can therefore run side by
    // side, while two full Move tweens would overwrite each other.
    Vector3 v = local ? p->localPosition() : p->position();
    v[axis] = value;
    local ? p->SetLocalPosition(v) : p->SetPosition(v);
  };
  return Value<float>(get, set, to, duration, &t);
}

Tween Tweens::Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Rotation(t, false, euler, duration, mode);
}

Tween Tweens::LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Rotation(t, true, euler, duration, mode);
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
  Channel c = LocalScale(&t);
  return Value<Vector3>(std::move(c.get), std::move(c.set), to, duration, &t);
}

Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Vibrate(t, LocalPosition(&t), VibrationTween::Punch(punch, vibrato, elasticity), duration);
}

// Works on Euler angles as a plain vector, not on a quaternion, so rotation can share the same
// vibration core with position and scale.
Tween Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Vibrate(t, LocalEuler(&t), VibrationTween::Punch(punch, vibrato, elasticity), duration);
}

Tween Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Vibrate(t, LocalScale(&t), VibrationTween::Punch(punch, vibrato, elasticity), duration);
}

// The duration goes in twice: once to shape the shake and once as the length of the timeline. Keep
// the two equal when changing either.
Tween Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato) {
  return Vibrate(t, LocalPosition(&t), VibrationTween::Shake(strength, vibrato, duration), duration);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato) {
  return Vibrate(t, LocalEuler(&t), VibrationTween::Shake(strength, vibrato, duration), duration);
}

Tween Tweens::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato) {
  return Vibrate(t, LocalScale(&t), VibrationTween::Shake(strength, vibrato, duration), duration);
}

Tween Tweens::Color(Graphic& graphic, sv::Color to, float duration) {
  Graphic* g = &graphic;
  return Value<sv::Color>([g] { return g->color(); }, [g](const sv::Color& c) { g->SetColor(c); },
                          to, duration, g);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  auto set = [g](const float& a) {
    // Only the alpha is replaced in the colour the graphic has now, so a colour set during the
    // fade survives. A Color tween on the same graphic writes alpha as well, and of the two the
    // one made later has the last word each frame.
    sv::Color c = g->color();
    c.a = a;
    g->SetColor(c);
  };
  return Value<float>([g] { return g->color().a; }, set, alpha, duration, g);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return Value<float>([g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, alpha,
                      duration, g);
}

// The material is dereferenced on every read and write, so it must not be null. With no `target`
// the tween has nothing whose end would stop it early, and it runs until it finishes, is killed or
// the scene unloads.
Tween Tweens::Color(MaterialPtr material, sv::Color to, float duration, Object* target) {
  return Value<sv::Color>([material] { return material->color; },
                          [material](const sv::Color& c) { material->color = c; }, to, duration,
                          target);
}

Tween Tweens::Fade(MaterialPtr material, float alpha, float duration, Object* target) {
  return Value<float>([material] { return material->color.a; },
                      [material](const float& a) { material->color.a = a; }, alpha, duration,
                      target);
}

Tween Tweens::Text(sv::Text& text, std::string to, float duration, bool richText) {
  return Add(std::make_unique<TextTween>(text, std::move(to), richText), duration, &text);
}

Tween Tweens::To(std::function<float()> get, std::function<void(const float&)> set, float to,
                 float duration, Object* target) {
  return Value(std::move(get), std::move(set), to, duration, target);
}

Tween Tweens::To(std::function<Vector2()> get, std::function<void(const Vector2&)> set,
                 Vector2 to, float duration, Object* target) {
  return Value(std::move(get), std::move(set), to, duration, target);
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                 Vector3 to, float duration, Object* target) {
  return Value(std::move(get), std::move(set), to, duration, target);
}

Tween Tweens::To(std::function<sv::Color()> get, std::function<void(const sv::Color&)> set,
                 sv::Color to, float duration, Object* target) {
  return Value(std::move(get), std::move(set), to, duration, target);
}

// The duration starts at 0, and a core of zero length completes on its first Advance and, with
// autoKill on, is killed there. That is why the sequence has to be filled before the next
// animation phase. It also starts without a target, so it is dropped on a scene change unless one
// is set.
sv::Sequence Tweens::NewSequence() {
  return sv::Sequence(Add(std::make_unique<SequenceCore>(), 0, nullptr).handle());
}

int Tweens::Play(std::string_view id) { return Control(WithId(id), [](TweenCore& c) { c.Play(); }); }
int Tweens::Pause(std::string_view id) { return Control(WithId(id), [](TweenCore& c) { c.Pause(); }); }
// Passing true makes the tween wait out its delay again.
int Tweens::Restart(std::string_view id) {
  return Control(WithId(id), [](TweenCore& c) { c.Restart(true); });
}
int Tweens::Rewind(std::string_view id) { return Control(WithId(id), [](TweenCore& c) { c.Rewind(); }); }
int Tweens::Complete(std::string_view id) {
  return Control(WithId(id), [](TweenCore& c) { c.Complete(); });
}
// Killing during the visit only marks the core; its slot is emptied by the system's next Sweep.
int Tweens::Kill(std::string_view id, bool complete) {
  return Control(WithId(id), [complete](TweenCore& c) { Killing(c, complete); });
}

int Tweens::Play(const Object& target) { return Control(On(target), [](TweenCore& c) { c.Play(); }); }
int Tweens::Pause(const Object& target) { return Control(On(target), [](TweenCore& c) { c.Pause(); }); }
int Tweens::Restart(const Object& target) {
  return Control(On(target), [](TweenCore& c) { c.Restart(true); });
}
int Tweens::Rewind(const Object& target) {
  return Control(On(target), [](TweenCore& c) { c.Rewind(); });
}
int Tweens::Complete(const Object& target) {
  return Control(On(target), [](TweenCore& c) { c.Complete(); });
}
// Kills tweens on the object's components too when `target` is a game object, as OnTarget decides.
int Tweens::Kill(const Object& target, bool complete) {
  return Control(On(target), [complete](TweenCore& c) { Killing(c, complete); });
}

// Counts matches with an action that does nothing. Paused tweens count, and so do completed ones
// kept with autoKill off, so true does not mean that something is moving. Tweens nested in a
// sequence are not seen.
bool Tweens::IsTweening(std::string_view id) {
  return Control(WithId(id), [](TweenCore&) {}) > 0;
}

bool Tweens::IsTweening(const Object& target) {
  return Control(On(target), [](TweenCore&) {}) > 0;
}

int Tweens::Count() {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->liveCount() : 0;
}

}  // namespace sv
