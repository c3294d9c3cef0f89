#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/random/Random.h"

// The game's random draws: weighted choices, ranges, rates and random texts.
// Every draw comes from the process's one seedable generator (engine::Random),
// so a seeded test or replay repeats them exactly.
class RandomUtil {
 public:
  // One entry of a weighted draw of numbers.
  struct RandomObject {
    RandomObject(int weightValue, int numberValue) : weight(weightValue), number(numberValue) {}
    int weight;
    int number;
  };
  // One entry of a weighted draw of texts.
  struct RandomStringObject {
    RandomStringObject(int weightValue, std::string text) : weight(weightValue), str(std::move(text)) {}
    int weight;
    std::string str;
  };

  // The digits 0-9, then the letters a-z.
  static constexpr std::array<char, 36> constant = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b',
                                                    'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n',
                                                    'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

  // Each number with the probability weight / total weight. The weights must
  // add up to more than 0, otherwise std::out_of_range.
  static int GetRandomNumberByWeight(const std::vector<RandomObject>& list);
  static std::string GetRandomStringByWeight(const std::vector<RandomStringObject>& list);
  // Uniform in [minNumber, maxNumber): the maximum never comes out; equal
  // bounds give minNumber; std::out_of_range when maxNumber < minNumber.
  static int GetRandomNumber(int minNumber, int maxNumber);
  // True when rate >= a uniform draw from 0 to 99: rate + 1 chances in 100
  // (0 still passes once in 100, 99 and above always, negative never).
  static bool IsInRate(int rate);
  // `length` characters drawn from `constant`; "" for 0 or less.
  static std::string GenerateRandomString(int length);

  // A shuffled copy: each element is inserted into the result at a position
  // drawn from 0 to (current length - 1), never behind the last, so the first
  // element always ends last and the others are mixed.
  template <typename T>
  static std::vector<T> RandomSort(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& item : list) {
      const int at = engine::Random::Range(0, static_cast<int>(result.size()));
      result.insert(result.begin() + at, item);
    }
    return result;
  }

 private:
  // The weighted draw: a pool with `weight` copies of each value, shuffled
  // with RandomSort, indexed by a draw from 0 to total weight - 1.
  template <typename Entry, typename Value>
  static Value DrawByWeight(const std::vector<Entry>& list, Value Entry::*value);
};
