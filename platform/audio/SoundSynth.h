#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sv {

// Makes the stand-in sounds for paths with no file: the same sound for the same path, every
// run, without touching the game's random generator.
class SoundSynth {
 public:
  // Picks the kind by the words of the path's last part: "click", "button" ... give a click;
  // "hit", "crowd", "kick" ... a noise burst; "bgm", "music" ... a short looping tune; anything
  // else a tone whose pitch comes from the path.
  static std::vector<int16_t> ForPath(const std::string& path);

  static std::vector<int16_t> Tone(float hertz, float seconds);
  static std::vector<int16_t> Click(uint32_t seed = 0);
  static std::vector<int16_t> NoiseBurst(float seconds, uint32_t seed);
  static std::vector<int16_t> Tune(uint32_t seed);
};

}  // namespace sv
