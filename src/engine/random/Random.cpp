/*
 * Draws random numbers from one generator shared by the process, seeded from the device and the
 * clock on first use. Integer ranges and weighted picks go through Below, floats through
 * Random::Next. One mutex guards the state and is not recursive, so code holding it must call the
 * generator directly, not Random's own locking methods.
 */
#include "engine/random/Random.h"

#include <array>
#include <chrono>
#include <mutex>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

// Advances the caller's state, so four calls turn one seed into four different words. They cannot
// all be zero, a state from which Next would return zero forever.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

class Generator {
 public:
  Generator() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Seed((static_cast<std::uint64_t>(device()) << 32 | device()) ^ now);
  }

  void Seed(std::uint64_t seed) {
    for (auto& word : state_) word = SplitMix(seed);
  }

  std::uint64_t Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
  }

  // Uniform in [0, bound) without modulo bias.
  std::uint64_t Below(std::uint64_t bound) {
    // Bound must not be 0. For bound 3 the limit is 1: only x = 0 is redrawn, leaving 2^64 - 1
    // values, which 3 divides evenly.
    const std::uint64_t limit = (0 - bound) % bound;  // 2^64 mod bound
    std::uint64_t x = 0;
    do {
      x = Next();
    } while (x < limit);
    return x % bound;
  }

 private:
  std::array<std::uint64_t, 4> state_{};
};

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}

Generator& TheGenerator() {
  static Generator generator;
  return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::lock_guard lock(Lock());
  TheGenerator().Seed(seed);
}

std::uint64_t Random::Next() {
  std::lock_guard lock(Lock());
  return TheGenerator().Next();
}

int Random::Range(int min, int max) {
  if (max < min) throw std::out_of_range("Random::Range: max is below min");
  if (max == min) return min;
  // Widened first, as the full int range spans 2^32 - 1 and would overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  std::lock_guard lock(Lock());
  return static_cast<int>(min + static_cast<std::int64_t>(TheGenerator().Below(span)));
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1.0p-24f; }

float Random::Range(float min, float max) {
  // Written this way round so that a NaN bound also returns min.
  if (!(max > min)) return min;
  const float value = min + (max - min) * Value();
  // Rounding can land on max for wide ranges; max is never drawn.
  return value < max ? value : min;
}

std::size_t Random::WeightedIndex(std::span<const int> weights) {
  std::uint64_t total = 0;
  for (int w : weights) {
    if (w > 0) total += static_cast<std::uint64_t>(w);
  }
  if (total == 0) throw std::out_of_range("Random::WeightedIndex: no positive weight");
  std::uint64_t pick = 0;
  {
    std::lock_guard lock(Lock());
    pick = TheGenerator().Below(total);
  }
  // With weights {2, 0, 3} and pick 3, index 0 takes off 2, index 1 is skipped, and 1 < 3 gives
  // index 2.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    if (pick < static_cast<std::uint64_t>(weights[i])) return i;
    pick -= static_cast<std::uint64_t>(weights[i]);
  }
  return weights.size() - 1;
}

}  // namespace engine
