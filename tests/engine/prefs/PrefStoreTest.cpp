/*
 * Exercises the store's slots in memory and what reaches the backend through Save. Every test
 * shares one fixture: a memory backend that outlives the stores built over it, so replacing the
 * store plays the part of a killed process. What a test reads after such a restart can only come
 * from an earlier successful Save, while reads before it see the pending changes as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefBackend.h"
#include "engine/prefs/PrefStore.h"

using engine::MemoryPrefBackend;
using engine::PrefStore;

namespace {

class PrefStoreTest : public testing::Test {
 protected:
  // Declared before the store, whose initializer takes it. The fixture also keeps its own
  // reference, so the flushed data stays when the store is replaced.
  std::shared_ptr<MemoryPrefBackend> disk = std::make_shared<MemoryPrefBackend>();
  std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>(disk);

  // Drops the store without flushing and starts a new one over the same data.
  void KillAndRestart() { store = std::make_unique<PrefStore>(disk); }
};

TEST_F(PrefStoreTest, EachKeyHoldsOneSlotAndOtherKindsReadAsTheFallback) {
  store->SetInt("int", 7);
  store->SetFloat("float", 1.5f);
  store->SetString("text", "\xE6\x97\xA5 plane");

  struct Case {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    const char* asString;
  };
  // Each row reads one key through all three getters. A getter of another kind gives the caller's
  // fallback and converts nothing: "int" holds 7, yet GetFloat returns -1.0f.
  const Case cases[] = {
      {"int", 7, -1.0f, "fallback"},
      {"float", -1, 1.5f, "fallback"},
      {"text", -1, -1.0f, "\xE6\x97\xA5 plane"},
      {"absent", -1, -1.0f, "fallback"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store->GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
    EXPECT_EQ(store->GetString(c.key, "fallback"), c.asString) << c.key;
  }
  EXPECT_EQ(store->GetInt("absent"), 0);
  EXPECT_EQ(store->GetString("absent"), "");

  // Writing another kind replaces the slot, so the number 7 must not be readable beside the new
  // text.
  store->SetString("int", "now text");
  EXPECT_EQ(store->GetInt("int", -1), -1);
  EXPECT_EQ(store->GetString("int"), "now text");
}

TEST_F(PrefStoreTest, HasKeyAndDeletes) {
  store->SetInt("a", 1);
  store->SetString("b", "");
  EXPECT_TRUE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));  // an empty text is still a slot
  EXPECT_FALSE(store->HasKey("c"));
  store->DeleteKey("a");
  EXPECT_FALSE(store->HasKey("a"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->Count(), 0u);
}

TEST_F(PrefStoreTest, AKillLosesWhatWasNotFlushed) {
  store->SetInt("kept", 1);
  store->SetString("deleted", "x");
  ASSERT_TRUE(store->Save());
  store->SetInt("kept", 2);
  store->SetInt("lost", 3);
  store->DeleteKey("deleted");

  KillAndRestart();
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_FALSE(store->HasKey("lost"));
  EXPECT_EQ(store->GetString("deleted"), "x");
}

TEST_F(PrefStoreTest, AFlushCarriesChangesDeletesAndDeleteAll) {
  store->SetInt("old", 1);
  store->SetInt("gone", 1);
  ASSERT_TRUE(store->Save());
  store->DeleteKey("gone");
  // The key changes from an int to a float between two flushes, so the second must replace the
  // kind on the disk too.
  store->SetFloat("old", 2.5f);
  ASSERT_TRUE(store->Save());
  KillAndRestart();
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetFloat("old"), 2.5f);

  store->DeleteAll();
  store->SetInt("after", 4);
  // Order within one flush matters: the clear drops "old", "after" is set and deleted again, and
  // only "last" remains, hence one flushed entry.
  store->DeleteKey("after");
  store->SetInt("last", 5);
  ASSERT_TRUE(store->Save());
  KillAndRestart();
  EXPECT_EQ(disk->Flushed().size(), 1u);
  EXPECT_EQ(store->GetInt("last"), 5);
}

TEST_F(PrefStoreTest, SaveWithoutChangesWritesNothing) {
  EXPECT_TRUE(store->Save());
  store->SetInt("a", 1);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_TRUE(store->Save());
  // Three saves succeed but only the middle one had something pending, so the backend counts one
  // write.
  EXPECT_EQ(disk->WriteCount(), 1);
}

TEST_F(PrefStoreTest, AFailedFlushKeepsTheChangesForTheNextOne) {
  store->SetInt("a", 1);
  disk->SetFailWrites(true);
  {
    engine::LogCapture capture;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "memory"));
  }
  EXPECT_TRUE(store->HasUnsavedChanges());
  disk->SetFailWrites(false);
  EXPECT_TRUE(store->Save());
  KillAndRestart();
  EXPECT_EQ(store->GetInt("a"), 1);
}

}  // namespace
