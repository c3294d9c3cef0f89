/*
 * Emits, moves, collides and draws particles. Each Animate first moves the live particles and
 * collects their hits, then emits new ones, and only then tells the receivers, so their code never
 * runs while the particle list is being walked. Play and Stop switch emission alone; particles
 * already alive go on moving unless they are cleared. Positions are stored in the simulation space
 * and turned into world space for collision and drawing.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleCollisionReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/ui/Collider.h"

namespace engine {
namespace {

void Notify(GameObject& receiverSide, GameObject& other) {
  // Works on a copy of the component list, and checks the receiver and the other object again
  // before each call, because an earlier receiver may have destroyed or disabled either.
  std::vector<Ref<Component>> components;
  for (const auto& c : receiverSide.Components()) components.emplace_back(c.get());
  Ref<GameObject> otherRef(other);
  for (auto& ref : components) {
    auto* receiver = dynamic_cast<ParticleCollisionReceiver*>(ref.Get());
    if (!receiver || !ref->IsActiveAndEnabled() || !otherRef) continue;
    CallbackScope running(ref.Get());
    try {
      receiver->OnParticleCollision(*otherRef);
    } catch (const std::exception& e) {
      Log::Exception(std::string(e.what()) + " (in particle hit of " + receiverSide.Name() + ")", Log::ThrownStackText());
    }
  }
}

}  // namespace

// A copy takes the settings and the random state but no live particles. The fresh FrameAnimated
// base leaves the copy unregistered with the animation system until it adds itself.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : SortedRenderer(other), FrameAnimated(), settings_(other.settings_), randomState_(other.randomState_) {}

float ParticleSystem::RandomUnit() {
  // xorshift64*: small, fast and the same everywhere.
  randomState_ ^= randomState_ >> 12;
  randomState_ ^= randomState_ << 25;
  randomState_ ^= randomState_ >> 27;
  const std::uint64_t out = randomState_ * 0x2545F4914F6CDD1Dull;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
  // below 1.
  return static_cast<float>(out >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::SetMaxParticles(int count) {
  settings_.maxParticles = std::max(0, count);
  if (particles_.size() > static_cast<std::size_t>(settings_.maxParticles)) {
    // Cuts from the end of the list, where EmitOne appends, so the latest additions go first.
    particles_.resize(static_cast<std::size_t>(settings_.maxParticles));
  }
}

void ParticleSystem::Play() {
  AnimationSystem::Add(*this);
  // Playing while already emitting does not restart the cycle.
  if (emitting_) return;
  emitting_ = true;
  firstStep_ = true;
  cycleTime_ = 0.0;
  emissionDebt_ = 0.0;
  playFrame_ = Runtime::HasCurrent() ? Time::FrameCount() : 0;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit the emission is dropped before any random number is drawn.
  if (particles_.size() >= static_cast<std::size_t>(std::max(0, settings_.maxParticles))) return;
  Particle p;
  const float angle = RandomUnit() * 360.0f;
  // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the radius,
  // and that inner disc holds a quarter of the area.
  const float distance = settings_.shapeRadius * std::sqrt(RandomUnit());
  const Vec2 offset = Vec2{distance, 0.0f}.Rotated(angle);
  // Half the spread falls on each side: angle 90 with spread 30 gives directions from 75 up to
  // 105.
  float direction = settings_.emitAngle + (RandomUnit() - 0.5f) * settings_.spread;
  const float speed = Draw(settings_.startSpeed);
  if (settings_.simulationSpace == SimulationSpace::World) {
    // World particles take the object's rotation once, here; local ones are turned with the object
    // whenever their position is transformed.
    direction += transform().WorldRotation();
    p.position = transform().WorldPosition() + offset;
  } else {
    p.position = offset;
  }
  p.velocity = Vec2{speed, 0.0f}.Rotated(direction);
  p.startLifetime = std::max(0.0f, Draw(settings_.startLifetime));
  p.remainingLifetime = p.startLifetime;
  p.size = Draw(settings_.startSize);
  p.startColor = settings_.startColor;
  p.color = settings_.colorOverLifetime ? p.startColor * settings_.colorOverLifetime->Evaluate(0.0f) : p.startColor;
  particles_.push_back(p);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return ParticleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
  // A negative count takes the whole input.
  const std::size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(count));
  particles_.clear();
  for (std::size_t i = 0; i < n && particles_.size() < static_cast<std::size_t>(settings_.maxParticles); ++i) {
    if (in[i].remainingLifetime >= 0.0f) particles_.push_back(in[i]);
  }
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  return settings_.simulationSpace == SimulationSpace::World ? particle.position
                                                             : transform().TransformPoint(particle.position);
}

float ParticleSystem::WorldSizeOf(const Particle& particle) const {
  if (settings_.simulationSpace == SimulationSpace::World) return particle.size;
  const Vec2 scale = transform().LossyScale();
  // The larger axis scale is used so that the particle stays square: size 2 under scale (1, -3)
  // gives 6.
  return particle.size * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

std::vector<RenderQuad> ParticleSystem::Quads() const {
  std::vector<RenderQuad> quads;
  quads.reserve(particles_.size());
  for (const Particle& p : particles_) {
    const Vec2 c = WorldPositionOf(p);
    const float h = WorldSizeOf(p) * 0.5f;
    quads.push_back({{Vec2{c.x - h, c.y - h}, Vec2{c.x - h, c.y + h}, Vec2{c.x + h, c.y + h}, Vec2{c.x + h, c.y - h}},
                     p.color,
                     settings_.texture,
                     settings_.additive});
  }
  return quads;
}

void ParticleSystem::FireBursts(double from, double to, bool includeFrom) {
  for (const ParticleBurst& b : settings_.bursts) {
    // A burst exactly at the start of the step fires only when the caller includes it; otherwise
    // the step before has already fired it.
    const bool reached = b.time > from || (includeFrom && b.time >= from);
    if (reached && b.time <= to) Emit(b.count);
  }
}

void ParticleSystem::EmitOverTime(float delta) {
  bool first = firstStep_;
  firstStep_ = false;
  double from = cycleTime_;
  double left = delta;
  // The lower bound keeps a zero duration from looping here without end.
  const double duration = std::max(1e-4f, settings_.duration);
  while (emitting_) {
    // A long frame is cut at the end of the cycle. With duration 5, cycle time 4.9 and a delta of
    // 0.3, the first pass covers 0.1 and the next cycle starts with 0.2.
    const double step = std::min(left, duration - from);
    FireBursts(from, from + step, first);
    emissionDebt_ += settings_.rateOverTime * step;
    // The fraction is carried over: at rate 10, three steps of 0.04 build a debt of 1.2, which
    // emits one particle and keeps 0.2.
    const int due = static_cast<int>(std::floor(emissionDebt_));
    emissionDebt_ -= due;
    Emit(due);
    cycleTime_ = from + step;
    left -= step;
    // The small tolerance lets a step that ends just short of the duration through rounding still
    // finish the cycle.
    if (cycleTime_ < duration - 1e-9) return;
    if (!settings_.looping) {
      emitting_ = false;
      return;
    }
    // The next cycle; its bursts at time 0 fire now.
    cycleTime_ = 0.0;
    from = 0.0;
    first = true;
    if (left <= 0.0) {
      // No time is left for another pass, so the bursts at time 0 fire here; the next frame then
      // leaves its start out and does not repeat them.
      FireBursts(0.0, 0.0, true);
      firstStep_ = false;
      return;
    }
  }
}

void ParticleSystem::Move(float delta, std::vector<Hit>& hits) {
  std::vector<std::pair<Collider*, ColliderShape2D>> targets;
  if (settings_.collides) {
    for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
      const int layer = c->gameObject().Layer();
      // The range check keeps the shift within the 32 bits of the mask.
      if (layer >= 0 && layer < 32 && (settings_.collisionLayers & (1 << layer))) {
        targets.emplace_back(c, ColliderShape2D::Of(*c));
      }
    }
  }
  for (Particle& p : particles_) {
    const Vec2 before = WorldPositionOf(p);
    // Velocity is updated before position, so gravity already affects this step's movement.
    p.velocity += settings_.gravity * delta;
    p.position += p.velocity * delta;
    p.remainingLifetime -= delta;
    if (settings_.colorOverLifetime && p.startLifetime > 0.0f) {
      p.color = p.startColor * settings_.colorOverLifetime->Evaluate(p.Age() / p.startLifetime);
    }
    if (targets.empty() || p.remainingLifetime <= 0.0f) continue;
    ColliderShape2D dot;
    dot.circle = true;
    dot.center = WorldPositionOf(p);
    dot.radius = WorldSizeOf(p) * 0.5f;
    std::int64_t touching = 0;
    for (const auto& [collider, shape] : targets) {
      // The movement of this step is passed along, so the test covers the way travelled and not
      // just the end point.
      if (!dot.TouchedWhileMoving(dot.center - before, shape)) continue;
      touching = collider->InstanceId();
      // Staying in the same collider is not a new hit. Touching nothing resets the id to 0, so
      // coming back counts again.
      if (p.lastHit != touching) {
        hits.push_back({Ref<GameObject>(collider->gameObject())});
        // With a loss of 0.25 and a start lifetime of 4, a hit costs 1 second.
        p.remainingLifetime -= settings_.collisionLifetimeLoss * p.startLifetime;
      }
      break;
    }
    p.lastHit = touching;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::DeliverHits(const std::vector<Hit>& hits) {
  Ref<GameObject> self(gameObject());
  for (const Hit& hit : hits) {
    // Both objects are checked before each direction, since the first notification may destroy
    // either of them.
    if (hit.collider && self) Notify(*hit.collider, *self);
    if (hit.collider && self) Notify(*self, *hit.collider);
  }
}

void ParticleSystem::Animate(float deltaTime) {
  // In the frame Play started, time stands still, but bursts at time 0 still fire.
  if (Runtime::HasCurrent() && Time::FrameCount() == playFrame_) deltaTime = 0.0f;
  std::vector<Hit> hits;
  // Moving comes before emitting, so new particles are first shown where they were emitted.
  Move(deltaTime, hits);
  if (emitting_) EmitOverTime(deltaTime);
  DeliverHits(hits);
}

void ParticleSystem::OnEnable() {
  // Added even without playOnAwake, so that particles from a direct Emit move too.
  AnimationSystem::Add(*this);
  if (settings_.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::ReadProperties(const Json& props) {
  SortedRenderer::ReadProperties(props);
  settings_.Read(props);
}

}  // namespace engine
