/*
 * Uses alive_ to mark the one instance that owns the tune: Start claims it or destroys the
 * newcomer, Update ignores an instance that is not the owner, and GiveWay clears it so that a
 * later menu visit can claim it afresh.
 */
#include "sports/archery/soundOptions.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace archery {

sv::Ref<soundOptions> soundOptions::alive_;

void soundOptions::Start() {
  if (alive_ && alive_.get() != this) {
    sv::Object::Destroy(gameObject());
    return;
  }
  alive_ = this;
  sv::Object::DontDestroyOnLoad(gameObject());
  isMuted = false;
}

void soundOptions::Update() {
  if (alive_.get() != this) return;
  if (sv::Input::GetKeyUp(sv::KeyCode::M)) isMuted = !isMuted;
  if (source) source->volume = isMuted ? 0 : kVolume;
}

void soundOptions::GiveWay() {
  if (!alive_) return;
  sv::Object::Destroy(alive_->gameObject());
  alive_ = nullptr;
}

}  // namespace archery
