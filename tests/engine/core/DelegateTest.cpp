/*
 * Checks two containers with order rules: a delegate whose handlers may change while it is being
 * invoked, and a map that iterates in insertion order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"

using testing::ElementsAre;

namespace {

// A removal counts at once, so "second" is never called, while an addition waits for the next
// Invoke. Invoke(2) removes the stale token again without harm and adds another late handler,
// which has to wait in turn, so "late 2" appears once.
TEST(Delegate, HandlersChangedDuringAnInvokeTakeEffectAfterIt) {
  engine::Delegate<void(int)> event;
  std::vector<std::string> calls;
  engine::DelegateToken second;
  engine::DelegateToken late;
  (void)event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Remove(second);  // not called after its removal
    late = event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });

  event.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("first 1"));
  calls.clear();
  event.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("first 2", "late 2"));
}

TEST(Delegate, AssignReplacesEveryHandler) {
  engine::Delegate<void()> event;
  int a = 0, b = 0;
  (void)event.Add([&] { ++a; });
  (void)event.Add([&] { ++a; });
  event.Assign([&] { ++b; });
  event.Invoke();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

// The subscription takes the token that Add returns and removes that handler when its scope ends,
// so the second Invoke calls nothing.
TEST(Delegate, ScopedSubscriptionRemovesItself) {
  engine::Delegate<void()> event;
  int calls = 0;
  {
    engine::ScopedSubscription<void()> sub(event, event.Add([&] { ++calls; }));
    event.Invoke();
  }
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.Empty());
}

// Assigning to "b" changes its value in place, but "a" loses its place when removed and goes to
// the end when added again. TryAdd leaves an existing value alone.
TEST(OrderedMap, KeepsInsertionOrderWhenAnExistingKeyIsAssigned) {
  engine::OrderedMap<std::string, int> map;
  map["b"] = 1;
  map["a"] = 2;
  map["c"] = 3;
  map["b"] = 10;
  map.Remove("a");
  map["a"] = 4;
  std::vector<std::string> keys;
  for (const auto& [k, v] : map) keys.push_back(k + "=" + std::to_string(v));
  EXPECT_THAT(keys, ElementsAre("b=10", "c=3", "a=4"));
  EXPECT_FALSE(map.TryAdd("c", 99));
  EXPECT_EQ(map.At("c"), 3);
  EXPECT_EQ(map.Find("zz"), nullptr);
}

}  // namespace
