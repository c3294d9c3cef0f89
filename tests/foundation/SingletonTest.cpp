/*
 * Covers when a singleton is built, what happens when its constructor throws or asks for itself,
 * and how the two copies of the base keep apart. Instances and the counters beside them last as
 * long as the process, so each test uses types of its own, and the counts hold for one run per
 * process.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/Singleton.h"
#include "ui/VarkelSingletons.h"

namespace {

int counterConstructions = 0;

class Counter : public Singleton<Counter> {
 public:
  Counter() { ++counterConstructions; }
  int value = 0;
};

TEST(Singleton, CreatesOnFirstUseAndReturnsTheSameObjectAfterwards) {
  EXPECT_EQ(counterConstructions, 0);
  Counter& first = Counter::Instance();
  first.value = 7;
  Counter& second = Counter::Instance();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.value, 7);
  EXPECT_EQ(counterConstructions, 1);
}

int flakyAttempts = 0;

class Flaky : public Singleton<Flaky> {
 public:
  // Fails on the first attempt only, so the counter can tell a retry from the reuse of a finished
  // instance.
  Flaky() {
    if (++flakyAttempts == 1) throw std::runtime_error("not ready");
  }
};

TEST(Singleton, AThrowingConstructorLeavesNoInstanceAndTheNextCallRetries) {
  EXPECT_THROW(Flaky::Instance(), std::runtime_error);
  Flaky& made = Flaky::Instance();
  EXPECT_EQ(flakyAttempts, 2);
  EXPECT_EQ(&made, &Flaky::Instance());
  EXPECT_EQ(flakyAttempts, 2);
}

class Inner : public Singleton<Inner> {
 public:
  int stamp = 42;
};

class Outer : public Singleton<Outer> {
 public:
  // Asks for Inner while Outer is still being built, so building one type must not block another.
  Outer() : innerStamp(Inner::Instance().stamp) {}
  int innerStamp;
};

TEST(Singleton, AConstructorMayUseAnotherSingleton) {
  EXPECT_EQ(Outer::Instance().innerStamp, 42);
  EXPECT_EQ(&Inner::Instance(), &Inner::Instance());
}

class SelfReferencing : public Singleton<SelfReferencing> {
 public:
  // This call arrives before the first construction has finished. The logic_error it raises leaves
  // through the outer Instance() call as well.
  SelfReferencing() { SelfReferencing::Instance(); }
};

TEST(Singleton, AConstructorThatAsksForItselfFailsInsteadOfRecursing) {
  EXPECT_THROW(SelfReferencing::Instance(), std::logic_error);
}

// A common base lets the addresses of two otherwise unrelated types be compared.
class Shared {};
class GameShared : public Singleton<GameShared>, public Shared {};
class UiShared : public Varkel::Singleton<UiShared>, public Shared {};

// The same type closed over both copies of the base gets two instances.
class Both;
using GameBothBase = Singleton<Both>;
using UiBothBase = Varkel::Singleton<Both>;
// Inherits an Instance() from each base, so the test has to name the base; Both::Instance() would
// be ambiguous.
class Both : public GameBothBase, public UiBothBase {};

TEST(Singleton, TheUiFrameworkCopyKeepsSeparateStorage) {
  EXPECT_NE(static_cast<void*>(&GameBothBase::Instance()), static_cast<void*>(&UiBothBase::Instance()));
  EXPECT_EQ(&GameBothBase::Instance(), &GameBothBase::Instance());
  EXPECT_EQ(&UiBothBase::Instance(), &UiBothBase::Instance());
  EXPECT_NE(static_cast<Shared*>(&GameShared::Instance()), static_cast<Shared*>(&UiShared::Instance()));
}

}  // namespace
