/*
 * Moves, turns and animates a player of the match. Run is the step for derived classes: it decides
 * whether the figure moves, and the dust, the body's clip and the turn follow from that. A swing
 * holds the body until its clip ends; then Body goes back to running or standing.
 */
#include "sports/tennis/TennisFigure.h"

#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "sports/tennis/RandomPitch.h"

namespace tennis {

void TennisFigure::Run(const sv::Vector3& destination, bool run, float runYaw, float standYaw,
                       bool turns) {
  if (target == sv::Vector3{}) return;
  sv::Transform& self = *transform();
  // Arrival is measured against target while the step below heads for destination, so the two
  // points may differ.
  moving = sv::Vector3::Distance(self.position(), target) > 0.1f && run;
  if (moving) {
    self.SetPosition(sv::Vector3::MoveTowards(self.position(), destination,
                                              speed * sv::Time::deltaTime()));
  }
  rotation = moving ? runYaw : standYaw;
  Dust(moving);
  Body();
  if (!turns) return;
  sv::Transform& turned = body ? *body : self;
  const sv::Vector3 euler = turned.eulerAngles();
  // Turns by a share of the remaining angle: at 60 frames a second and turnSpeed 8 about 0.13, so
  // the turn slows as it nears its goal.
  turned.SetRotation(sv::Quaternion::Slerp(turned.rotation(),
                                         sv::Quaternion::Euler({euler.x, rotation, euler.z}),
                                         sv::Time::deltaTime() * turnSpeed));
}

void TennisFigure::LateUpdate() {
  if (head && lookAt) head->LookAt(*lookAt);
}

void TennisFigure::Swing(std::string_view trigger) {
  if (!anim) return;
  anim->Stop();
  // Every trigger other than the forehand plays the serve clip, which covers both serve names.
  anim->Play(trigger == kHitRight ? kSwingClip : kServeClip);
}

void TennisFigure::PlayHit() {
  if (!hitAudio) return;
  if (auto* pitch = hitAudio->gameObject()->GetComponent<RandomPitch>()) pitch->Set();
  hitAudio->Play();
}

bool TennisFigure::swinging() const {
  return anim && (anim->IsPlaying(kSwingClip) || anim->IsPlaying(kServeClip));
}

// Runs or stands once a swing has played out.
void TennisFigure::Body() {
  if (!anim || swinging()) return;
  const char* clip = moving ? kRunClip : kIdleClip;
  // Fading only on a change keeps the clip from restarting each frame.
  if (!anim->IsPlaying(clip)) anim->CrossFade(clip, 0.15f);
}

void TennisFigure::Dust(bool on) {
  if (!moveParticles) return;
  if (on && !moveParticles->isPlaying()) moveParticles->Play();
  if (!on && moveParticles->isPlaying()) moveParticles->Stop();
}

}  // namespace tennis
