// BigNumber against plain double arithmetic on the same amounts: the cost of
// keeping coin amounts as mantissa and units. Each pair runs the same
// operation over the same values; compare the times of a pair.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/BigNumber.h"
#include "engine/text/NumberFormat.h"

namespace {

// Amounts from a few coins to far beyond a billion, as a balance grows.
std::vector<double> Amounts() {
  // The list climbs 3.7, 16.069, 33.01 and so on until a value passes 1e15; at i = 98 that happens
  // and the next climb starts from 101.7. Adding i gives each restart a different start, so the
  // climbs don't repeat the same amounts.
  std::vector<double> amounts;
  double value = 3.7;
  // The count must stay 256: the benchmarks wrap their index with & 255, which needs a power of
  // two and would run past a shorter list.
  for (int i = 0; i < 256; ++i) {
    amounts.push_back(value);
    value = value * 1.37 + 11.0;
    if (value > 1e15) value = 3.7 + i;
  }
  return amounts;
}

std::vector<BigNumber> BigAmounts() {
  std::vector<BigNumber> amounts;
  // Converted from the same doubles in the same order, so index i means the same amount in both
  // halves of a pair.
  for (double value : Amounts()) amounts.push_back(BigNumber().SetNumber(value));
  return amounts;
}

void BigNumberAdd(benchmark::State& state) {
  const auto amounts = BigAmounts();
  BigNumber balance;
  std::size_t i = 0;
  for (auto _ : state) {
    // The balance is never reset, so after the first passes a small amount is mostly added to a
    // far larger one. Index 256 wraps to 0.
    balance.Add(amounts[i++ & 255]);
    benchmark::DoNotOptimize(balance);
  }
}
BENCHMARK(BigNumberAdd);

void DoubleAdd(benchmark::State& state) {
  const auto amounts = Amounts();
  double balance = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    balance += amounts[i++ & 255];
    benchmark::DoNotOptimize(balance);
  }
}
BENCHMARK(DoubleAdd);

void BigNumberMultiply(benchmark::State& state) {
  const auto amounts = BigAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber income;
    // Building the factor 2 is inside the timed loop, so its cost counts too. A fresh income each
    // pass keeps the products from compounding.
    income.SetNumber(amounts[i++ & 255]).Times(1.5).Times(BigNumber(2, 0));
    benchmark::DoNotOptimize(income);
  }
}
BENCHMARK(BigNumberMultiply);

void DoubleMultiply(benchmark::State& state) {
  const auto amounts = Amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    double income = amounts[i++ & 255] * 1.5 * 2.0;
    benchmark::DoNotOptimize(income);
  }
}
BENCHMARK(DoubleMultiply);

void BigNumberCompare(benchmark::State& state) {
  auto amounts = BigAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // Entries seven apart in one climb differ about ninefold (1.37^7 is roughly 9.06), so the
    // answer changes only around a restart or the wrap. The index moves on separately because both
    // operands read it.
    const bool enough = amounts[i & 255].IsBiggerThan(amounts[(i + 7) & 255]);
    ++i;
    benchmark::DoNotOptimize(enough);
  }
}
BENCHMARK(BigNumberCompare);

void DoubleCompare(benchmark::State& state) {
  const auto amounts = Amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    const bool enough = amounts[i & 255] >= amounts[(i + 7) & 255];
    ++i;
    benchmark::DoNotOptimize(enough);
  }
}
BENCHMARK(DoubleCompare);

void BigNumberToString(benchmark::State& state) {
  auto amounts = BigAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // Creating and destroying the string is timed here and in DoubleToString alike.
    std::string text = amounts[i++ & 255].ToString();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BigNumberToString);

void DoubleToString(benchmark::State& state) {
  const auto amounts = Amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = engine::NumberFormat::Grouped(amounts[i++ & 255]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(DoubleToString);

}  // namespace
