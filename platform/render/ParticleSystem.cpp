/*
 * Runs a particle emitter on the CPU. Play only arms the state; Simulate does the work, ageing and
 * moving the living particles before it emits new ones, so a newborn first moves on the following
 * step. BuildGeometry then turns the survivors into camera-facing quads without changing any
 * state. The playing_ flag governs emission alone: particles already in particles_ go on until
 * their lifetime ends, or until Clear or OnDisable drops them.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/GeneratedTextures.h"

namespace sv {
namespace {
const Vector3 kGravity(0.0f, -9.81f, 0.0f);

const TexturePtr& Dot() {
  static const TexturePtr dot = GeneratedTextures::SoftDot();
  return dot;
}
}  // namespace

template <class F>
void ParticleSystem::EachSystem(bool withChildren, F&& call) {
  if (!withChildren) {
    call(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) call(*p);
}

void ParticleSystem::Play(bool withChildren) {
  EachSystem(withChildren, [](ParticleSystem& p) {
    // A system already playing is left alone, so a second Play neither restarts its clock nor
    // fires another burst.
    if (p.playing_) return;
    p.playing_ = true;
    p.burstDue_ = true;
    p.time_ = 0.0f;
    p.emitCarry_ = 0.0f;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  EachSystem(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  EachSystem(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem& p) { return p.playing_ || !p.particles_.empty(); };
  if (!withChildren) return alive(*this);
  auto all = gameObject()->GetComponentsInChildren<ParticleSystem>();
  return std::any_of(all.begin(), all.end(), [&](ParticleSystem* p) { return alive(*p); });
}

float ParticleSystem::Random01() {
  // Xorshift can never leave zero, so zero serves as the mark for "not seeded yet"; the final `|
  // 1u` makes the seed odd and therefore nonzero.
  if (seed_ == 0) seed_ = static_cast<uint32_t>(GetInstanceID()) * 2654435761u | 1u;
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the result stays in [0, 1) and cannot round up to 1.
  return static_cast<float>(seed_ >> 8) / 16777216.0f;
}

Vector3 ParticleSystem::RandomDirection() {
  // Uniform over the cap within `spread` degrees of the object's up axis.
  const float lowest = std::cos(std::clamp(spread, 0.0f, 180.0f) * Mathf::Deg2Rad);
  // Equal slices of a sphere's height have equal area, so a uniform y gives uniform directions.
  // With spread 90 `lowest` is about 0 and y covers 0 to 1; with spread 0 y is 1, straight up.
  const float y = 1.0f - Random01() * (1.0f - lowest);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
  const float phi = Random01() * 2.0f * Mathf::PI;
  return transform()->rotation() * Vector3(ring * std::cos(phi), y, ring * std::sin(phi));
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform()->position();
  // What exceeds maxParticles is dropped, not postponed: with 990 alive and a cap of 1000,
  // Emit(30) adds 10.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    const Vector3 direction = RandomDirection();
    Particle p;
    // The offset uses the same direction as the velocity, so each particle flies straight away
    // from the centre.
    p.position = origin + direction * (shapeRadius * Random01());
    p.velocity = direction * startSpeed;
    // The floor keeps the lifetime above zero because BuildGeometry divides by it.
    p.lifetime = std::max(startLifetime, 0.001f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  for (Particle& p : particles_) {
    p.age += deltaTime;
    p.velocity += kGravity * (gravityModifier * deltaTime);
    p.position += p.velocity * deltaTime;
  }
  // Expired particles go before new ones come, which frees room under maxParticles and keeps the
  // fade factor in BuildGeometry from turning negative.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  if (burstDue_) {
    burstDue_ = false;
    Emit(burstCount);
  }
  // The fraction carries over, so slow rates still emit: at 25 a second and steps of 0.1 s, the
  // first step emits 2 and keeps 0.5, the second emits 3.
  emitCarry_ += rateOverTime * deltaTime;
  const int due = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(due);
  Emit(due);
  time_ += deltaTime;
  if (time_ < duration) return;
  if (loop) {
    // Subtracting instead of zeroing keeps the overshoot: with duration 1, a time_ of 1.05 goes on
    // from 0.05. The new burst goes out on the next Simulate.
    time_ -= duration;
    burstDue_ = true;
  } else {
    playing_ = false;
  }
}

void ParticleSystem::BuildGeometry(const Camera& camera, WorldGeometry& out) const {
  const MaterialPtr material = sharedMaterial();
  out.texture = material && material->mainTexture ? material->mainTexture : Dot();
  out.blend = material && material->blendMode() == BlendMode::Additive ? BlendMode::Additive
                                                                         : BlendMode::Transparent;
  const Vector3 right = camera.transform()->right();
  const Vector3 up = camera.transform()->up();
  const Color tinted = tint();
  for (const Particle& p : particles_) {
    Color c = p.color * tinted;
    if (fadeOut) c.a *= 1.0f - p.age / p.lifetime;
    out.Billboard(p.position, right * p.size, up * p.size, c);
  }
}

Bounds ParticleSystem::bounds() const {
  // Starting from the object's position gives a system without particles a zero-size box there.
  return Around(transform()->position(), particles_, [](const Particle& p) { return p.position; });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // An object switched off loses its particles, so switching it on again starts afresh.
  playing_ = false;
  particles_.clear();
  Renderer::OnDisable();
}

}  // namespace sv
