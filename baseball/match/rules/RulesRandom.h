#pragma once

namespace baseball {

// The random source of the rules engine. Every draw of a rule goes through one of these, so a
// test can script the draws and count them, and a seeded source replays a whole game.
class RulesRandom {
 public:
  virtual ~RulesRandom() = default;
  // A real in [0, 1], either end included.
  virtual float value() = 0;
  // A real in [a, b], either end included.
  virtual float Range(float a, float b) = 0;
  // A whole number in [a, b): b - 1 at most; a when b <= a.
  virtual int Range(int a, int b) = 0;
};

// The engine's own generator, which the application seeds.
class EngineRandom final : public RulesRandom {
 public:
  float value() override;
  float Range(float a, float b) override;
  int Range(int a, int b) override;

  static EngineRandom& Shared();
};

}  // namespace baseball
