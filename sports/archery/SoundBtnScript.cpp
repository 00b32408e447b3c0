/*
 * Keeps the sound setting in the preferences, where the button's look and the music's mute both
 * read it every frame. A click therefore needs to write only the preference, and both follow.
 */
#include "sports/archery/SoundBtnScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/MethodTable.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/soundOptions.h"

namespace archery {

bool SoundBtnScript::Muted() { return sv::Prefs::GetInt(ArcheryProgress::kSoundKey) != 0; }

// Starting from the stored value gives the count the same parity as the setting.
void SoundBtnScript::Start() { clickCount = sv::Prefs::GetInt(ArcheryProgress::kSoundKey); }

void SoundBtnScript::Update() {
  if (SoundBtnImg) SoundBtnImg->SetColor(Muted() ? SoundOff : SoundOn);
  if (caption) caption->SetText(Muted() ? "SOUND OFF" : "SOUND ON");
}

void SoundBtnScript::onClick() {
  // Stores the opposite of the count's lowest bit: count 0 stores 1, count 1 stores 0. The
  // increment then brings the parity back in line with the stored value.
  sv::Prefs::SetInt(ArcheryProgress::kSoundKey, (~clickCount) & 1);
  ++clickCount;
}

const sv::MethodTable& SoundBtnScript::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<SoundBtnScript>().Add("onClick", &SoundBtnScript::onClick);
  return table;
}

void MusicObj::Start() { soundOptions::GiveWay(); }

void MusicObj::Update() {
  if (source) source->mute = SoundBtnScript::Muted();
}

}  // namespace archery
