#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/FrameAnimated.h"
#include "engine/anim/Particle.h"
#include "engine/anim/ParticleSettings.h"
#include "engine/render/DrawableRenderer.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {

// An emitter of particles and their renderer, in scaled time. While playing
// it emits `rateOverTime` particles a second plus its bursts, cycle after
// cycle when looping, otherwise for one cycle; stopping ends the emission
// and lets the live particles run out. Particles move with their velocity
// and gravity, die when their lifetime runs out, never number more than the
// maximum, and may hit colliders (ParticleCollisionReceiver). Draws at its
// sorting order or in a widget's slot (SortedRenderer). Randomness is its
// own, so effects never change the game's random draws. Template fields:
// those of ParticleSettings plus "sortingOrder".
class ParticleSystem : public SortedRenderer, public FrameAnimated, public DrawableRenderer {
 public:
  ParticleSystem() : SortedRenderer(RendererKind::Particles) {}
  // A copy has the settings and the sorting but no particles.
  ParticleSystem(const ParticleSystem& other);

  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }
  // Changing the maximum drops the particles above it, newest first.
  void SetMaxParticles(int count);

  // Starts emitting from the start of a cycle (does nothing while emitting).
  void Play();
  // Ends the emission; with `clear` the live particles go too.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles at once (playing or not).
  void Emit(int count);

  bool IsEmitting() const { return emitting_; }
  // Emitting or with particles alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Not emitting and no particle left.
  bool HasStopped() const { return !IsAlive(); }

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Copies the live particles into `out` (resized to fit); returns how many.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles by the first `count` of `in` (all when
  // negative); those with a remaining lifetime below 0 are removed.
  void SetParticles(const std::vector<Particle>& in, int count = -1);
  // A particle's position in world space.
  Vec2 WorldPositionOf(const Particle& particle) const;
  // A particle's size in world space (local sizes grow with the object's scale).
  float WorldSizeOf(const Particle& particle) const;

  // One square per live particle, oldest first.
  std::vector<RenderQuad> Quads() const override;

  void ReadProperties(const Json& props) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Animate(float deltaTime) override;

 private:
  struct Hit {
    Ref<GameObject> collider;
  };

  void EmitOne();
  void EmitOverTime(float delta);
  void FireBursts(double from, double to, bool includeFrom);
  void Move(float delta, std::vector<Hit>& hits);
  void DeliverHits(const std::vector<Hit>& hits);
  float RandomUnit();
  float Draw(const FloatRange& range) { return range.min + (range.max - range.min) * RandomUnit(); }

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool firstStep_ = false;
  double cycleTime_ = 0.0;
  double emissionDebt_ = 0.0;
  std::uint64_t playFrame_ = 0;
  std::uint64_t randomState_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
