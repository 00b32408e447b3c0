#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace sv {

// Simple bursts of camera-facing dots in world space. Playing emits `burstCount` at once (again
// at each loop) plus `rateOverTime` a second until `duration` has passed; every particle flies
// from the object outwards, falls by `gravityModifier` and lives `startLifetime` seconds of
// scaled time. Stop ends the emission and lets the living particles finish. Particles draw
// with slot 0's texture (a soft dot when none) times their colour and the material colour.
// Its own random sequence keeps the game's generator untouched.
class ParticleSystem : public Renderer {
 public:
  static constexpr std::string_view kClassName = "ParticleSystem";
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    Color color;
  };

  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;  // plays each time the object becomes active
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 0.2f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  int burstCount = 30;
  float rateOverTime = 0.0f;
  float shapeRadius = 0.0f;  // particles start within this sphere about the object
  float spread = 180.0f;     // degrees about the object's up axis; 180 sends them every way
  bool fadeOut = true;       // alpha falls to 0 over each particle's life
  int maxParticles = 1000;

  // Each also acts on the particle systems below this object when withChildren.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  // Playing, or particles still alive.
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Simulate(float deltaTime) override;
  void BuildGeometry(const Camera& camera, WorldGeometry& out) const override;
  Bounds bounds() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void EachSystem(bool withChildren, F&& call);
  float Random01();
  Vector3 RandomDirection();

  bool playing_ = false;
  bool burstDue_ = false;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
  uint32_t seed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace sv
