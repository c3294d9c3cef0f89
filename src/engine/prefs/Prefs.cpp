/*
 * Owns the process's one current PrefStore and ties it to the current Runtime. Instance and Use
 * install a shutdown hook in that Runtime, which flushes through Flush and then stops the writer
 * thread. The store, the route and the hooked Runtime are function-local statics, created on first
 * use.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/SqlitePrefBackend.h"
#include "engine/resource/DataFolder.h"

namespace engine {
namespace {

std::unique_ptr<PrefStore>& Current() {
  static std::unique_ptr<PrefStore> store;
  return store;
}

Prefs::FlushRoute& Route() {
  static Prefs::FlushRoute route;
  return route;
}

Runtime*& HookedRuntime() {
  static Runtime* runtime = nullptr;
  return runtime;
}

// Lives in the Runtime it flushes for, so the subscription ends with it.
class PrefsShutdownHook final : public EngineSystem {
 public:
  explicit PrefsShutdownHook(Runtime& runtime)
      : runtime_(runtime), token_(runtime.OnShutdown().Add([] {
          Prefs::Flush();
          // The flush waited for any background write; the writer thread
          // ends with the run.
          if (Current()) Current()->StopWriter();
        })) {}
  ~PrefsShutdownHook() override {
    runtime_.OnShutdown().Remove(token_);
    // Cleared only if it still names this Runtime, as another one may have been hooked since.
    if (HookedRuntime() == &runtime_) HookedRuntime() = nullptr;
  }

 private:
  Runtime& runtime_;
  DelegateToken token_;
};

void HookCurrentRuntime() {
  if (!Runtime::HasCurrent()) return;
  Runtime& runtime = Runtime::Current();
  // One hook per Runtime; without this test each Instance call would add another system.
  if (HookedRuntime() == &runtime) return;
  runtime.AddSystem(std::make_unique<PrefsShutdownHook>(runtime));
  HookedRuntime() = &runtime;
}

}  // namespace

PrefStore& Prefs::Instance() {
  HookCurrentRuntime();
  if (!Current()) return UseDataFolder();
  return *Current();
}

PrefStore& Prefs::Use(std::shared_ptr<PrefBackend> backend) {
  // The old store goes first: its destructor waits for a background write, so the new store's Load
  // sees what that write stored.
  Current().reset();
  Current() = std::make_unique<PrefStore>(std::move(backend));
  HookCurrentRuntime();
  return *Current();
}

PrefStore& Prefs::UseFile(const std::filesystem::path& file) { return Use(std::make_shared<SqlitePrefBackend>(file)); }

PrefStore& Prefs::UseDataFolder() { return UseFile(DataFolder::Root() / kFileName); }

std::shared_ptr<MemoryPrefBackend> Prefs::UseMemory() {
  auto backend = std::make_shared<MemoryPrefBackend>();
  Use(backend);
  return backend;
}

PrefStore& Prefs::SimulateKillAndRestart() {
  // This shared pointer keeps the backend alive while Use destroys the store that held it.
  std::shared_ptr<PrefBackend> backend = Instance().SharedBackend();
  return Use(std::move(backend));
}

bool Prefs::Flush() {
  if (!Current()) return true;
  // A route must save through the store itself; calling Flush from it would recurse.
  if (Route()) return Route()();
  return Current()->Save();
}

void Prefs::SetFlushRoute(FlushRoute route) { Route() = std::move(route); }

}  // namespace engine
