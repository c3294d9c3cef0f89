#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// The one random generator of the process (xoshiro256**). It starts from an
// unpredictable seed; tests and replays call Seed to make every draw after it
// repeatable. The draws are defined here, not by the standard library, so a
// seed gives the same sequence on every machine. Safe from any thread.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  // Uniform in [min, max): max itself never comes out; Range(a, a) is a.
  // Throws std::out_of_range when max < min.
  static int Range(int min, int max);
  // Uniform in [0, 1).
  static float Value();
  // Uniform in [min, max); min when max is not above it.
  static float Range(float min, float max);
  // Uniform in [0, 2^64).
  static std::uint64_t Next();
  // An index drawn with probability weight / total; weights of 0 or less are
  // never drawn. Throws std::out_of_range when no weight is positive.
  static std::size_t WeightedIndex(std::span<const int> weights);
};

}  // namespace engine
