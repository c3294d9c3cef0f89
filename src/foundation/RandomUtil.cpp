/*
 * Makes weighted draws, plain range draws, rate tests and random texts, all from engine::Random.
 * Both weighted draws go through one template that is told by a member pointer which field to
 * return, so numbers and texts share the same checks and the same pool.
 */
#include "foundation/RandomUtil.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

template <typename Entry, typename Value>
Value RandomUtil::DrawByWeight(const std::vector<Entry>& list, Value Entry::*value) {
  // The total is checked before the pool is built: weights that add up to
  // nothing or beyond 32 bits would otherwise first fill gigabytes of copies.
  std::int64_t total = 0;
  // Summed in 64 bits so that large int weights cannot wrap before the two checks below see them.
  for (const Entry& entry : list) total += entry.weight;
  if (total <= 0) throw std::out_of_range("A weighted draw needs a positive total weight");
  if (total > std::numeric_limits<int>::max()) throw std::length_error("The weights of a draw add up beyond 32 bits");
  std::vector<Value> pool;
  pool.reserve(static_cast<std::size_t>(total));
  for (const Entry& entry : list) {
    // Weights 1 and 3 give a pool of four, one copy of the first value and three of the second, so
    // an index from 0 to 3 hits the second three times in four.
    for (int i = 0; i < entry.weight; ++i) pool.push_back(entry.*value);
  }
  pool = RandomSort(pool);
  const int index = engine::Random::Range(0, static_cast<int>(total));
  if (index >= static_cast<int>(pool.size())) {
    throw std::out_of_range("A weighted draw needs a positive total weight");
  }
  return pool[static_cast<std::size_t>(index)];
}

int RandomUtil::GetRandomNumberByWeight(const std::vector<RandomObject>& list) {
  return DrawByWeight(list, &RandomObject::number);
}

std::string RandomUtil::GetRandomStringByWeight(const std::vector<RandomStringObject>& list) {
  return DrawByWeight(list, &RandomStringObject::str);
}

int RandomUtil::GetRandomNumber(int minNumber, int maxNumber) { return engine::Random::Range(minNumber, maxNumber); }

bool RandomUtil::IsInRate(int rate) { return rate >= engine::Random::Range(0, 100); }

std::string RandomUtil::GenerateRandomString(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // Range leaves out its upper bound, so the size itself can be passed and the index stays
    // within 0 to 35.
    text.push_back(constant[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(constant.size())))]);
  }
  return text;
}
