// The preference store against the raw SQLite it sits on: the in-memory
// write and read the game does on every save call, and a flush of 500
// changed keys next to one hand-written transaction of the same rows. The
// same flush handed to the store's writer thread, as the timed flush is,
// gives what it costs the frame: only the main thread's share is timed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqlitePrefBackend.h"
#include "engine/routine/MainThread.h"

namespace {

constexpr int kFlushKeys = 500;

// A fresh folder for one benchmark's database, removed afterwards.
class BenchFolder {
 public:
  explicit BenchFolder(const char* name)
      : path_(std::filesystem::temp_directory_path() /
              ("skyport-bench-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path File() const { return path_ / "prefs.sqlite"; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kFlushKeys; ++i) keys.push_back("4f1b2c9d8e7a6b5c4d3e2f1a0b9c8d" + std::to_string(100 + i));
  return keys;
}

const std::string kValue = "k4Hv0mB2yXq8Zr1sT6uW3e9P0aLcD5fG7hJ2nM4pQ6s=";

// Every key gets a value of the next generation.
void ChangeAll(engine::PrefStore& store, const std::vector<std::string>& keys, int& generation) {
  ++generation;
  for (const auto& key : keys) store.SetString(key, kValue + std::to_string(generation));
}

void BM_PrefStoreWriteReadText(benchmark::State& state) {
  BenchFolder folder("write-read");
  engine::PrefStore store(std::make_shared<engine::SqlitePrefBackend>(folder.File()));
  const std::string key = "7d6c5b4a39281706f5e4d3c2b1a09f8e";
  for (auto _ : state) {
    store.SetString(key, kValue);
    benchmark::DoNotOptimize(store.GetString(key));
  }
}
BENCHMARK(BM_PrefStoreWriteReadText);

void BM_PrefStoreFlush500Keys(benchmark::State& state) {
  BenchFolder folder("flush");
  engine::PrefStore store(std::make_shared<engine::SqlitePrefBackend>(folder.File()));
  const auto keys = Keys();
  int generation = 0;
  for (auto _ : state) {
    ChangeAll(store, keys, generation);
    if (!store.Save()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_PrefStoreFlush500Keys)->Unit(benchmark::kMillisecond);

void BM_PrefStoreBackgroundFlush500Keys(benchmark::State& state) {
  BenchFolder folder("background-flush");
  engine::PrefStore store(std::make_shared<engine::SqlitePrefBackend>(folder.File()));
  const auto keys = Keys();
  int generation = 0;
  for (auto _ : state) {
    ChangeAll(store, keys, generation);
    if (!store.SaveInBackground()) state.SkipWithError("a write was still in flight");
    // The disk's part happens off the frame: not timed.
    state.PauseTiming();
    store.WaitForBackgroundSave();
    if (store.FinishBackgroundSave() != true) state.SkipWithError("flush failed");
    engine::MainThread::Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrefStoreBackgroundFlush500Keys)->Unit(benchmark::kMillisecond);

void BM_RawSqliteTransaction500Rows(benchmark::State& state) {
  BenchFolder folder("raw");
  auto db = engine::SqliteDatabase::Open(folder.File());
  db->QueryText("PRAGMA journal_mode=WAL");
  db->Exec("PRAGMA synchronous=FULL");
  db->Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  auto upsert = db->Prepare(
      "INSERT INTO prefs (key, kind, value) VALUES (?1, 2, ?2) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  const auto keys = Keys();
  int generation = 0;
  for (auto _ : state) {
    ++generation;
    const std::string value = kValue + std::to_string(generation);
    db->Exec("BEGIN IMMEDIATE");
    for (const auto& key : keys) {
      upsert.Reset();
      upsert.Bind(1, key);
      upsert.Bind(2, value);
      upsert.Step();
    }
    if (!db->Exec("COMMIT")) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_RawSqliteTransaction500Rows)->Unit(benchmark::kMillisecond);

}  // namespace
