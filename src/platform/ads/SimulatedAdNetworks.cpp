/*
 * Plays the part of the ad networks: it decides whether a load fills or a show fails, keeps the
 * set of loaded ads and delivers the answers later. A request picks its outcome at once and queues
 * a timer through DeliverAfter; Step, which must be called repeatedly, hands due timers to
 * Deliver. Show uses up a loaded ad and passes the rest of the show to SimulatedAdScreen. All
 * state sits in one process-wide Core, and Ensure is called on the ticker before work is queued.
 */
#include "platform/ads/SimulatedAdNetworks.h"

#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "platform/ads/SimulatedAdTicker.h"

namespace platform {
namespace {

using AdKey = std::tuple<std::string, SimulatedAdKind, std::string>;

// A queued event. The order number separates timers with equal due times, so they run in the order
// they were queued.
struct Timer {
  double due;
  std::uint64_t order;
  std::string network;
  std::function<void()> event;
};

struct Core {
  std::optional<SimulatedAdSettings> settings;
  std::map<std::string, SimulatedAdMode> modes;
  std::set<AdKey> loaded;
  std::map<std::pair<std::string, std::string>, std::deque<SimulatedLoadOutcome>> loadScripts;
  std::map<std::pair<std::string, std::string>, std::deque<SimulatedShowOutcome>> showScripts;
  std::map<std::string, std::vector<std::string>> notes;
  std::set<std::string> mainThreadNetworks;
  // Guards timers and nextOrder, because an event running on an SDK thread may queue another one,
  // as a closed IronSource video does.
  std::recursive_mutex timersLock;
  std::vector<Timer> timers;
  std::uint64_t nextOrder = 0;
  // The SDKs' own draws, apart from the game's seeded ones.
  std::mt19937 random{20260101u};
  int shown = 0;
};

Core& State() {
  static Core core;
  return core;
}

// Certain outcomes return early and use up no random number, so they do not shift later draws.
// With 0.25, a draw of 0.1 succeeds and a draw of 0.25 does not.
bool Draw(double probability) {
  if (probability >= 1.0) return true;
  if (probability <= 0.0) return false;
  return std::uniform_real_distribution<double>(0.0, 1.0)(State().random) < probability;
}

// Takes the oldest scripted outcome, so each is used once. The key has no ad kind: a video and an
// interstitial with the same network and placement share one queue.
template <typename T>
std::optional<T> TakeScript(std::map<std::pair<std::string, std::string>, std::deque<T>>& scripts,
                            const std::string& network, const std::string& placement) {
  auto found = scripts.find({network, placement});
  if (found == scripts.end() || found->second.empty()) return std::nullopt;
  T next = found->second.front();
  found->second.pop_front();
  return next;
}

}  // namespace

// Loaded on first use unless UseSettings came earlier. The reference refers to the stored
// settings, which UseSettings and Reset replace or drop.
const SimulatedAdSettings& SimulatedAdNetworks::Settings() {
  Core& core = State();
  if (!core.settings) core.settings = SimulatedAdSettings::Load();
  return *core.settings;
}

void SimulatedAdNetworks::UseSettings(SimulatedAdSettings settings) { State().settings = std::move(settings); }

void SimulatedAdNetworks::SetMode(const std::string& network, SimulatedAdMode mode) { State().modes[network] = mode; }

SimulatedAdMode SimulatedAdNetworks::Mode(const std::string& network) {
  const auto found = State().modes.find(network);
  return found != State().modes.end() ? found->second : SimulatedAdMode::AsConfigured;
}

const char* SimulatedAdNetworks::ModeName(SimulatedAdMode mode) {
  switch (mode) {
    case SimulatedAdMode::AlwaysFill: return "always fill";
    case SimulatedAdMode::NeverFill: return "never fill";
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case SimulatedAdMode::AsConfigured: break;
  }
  return "as configured";
}

// The outcome is chosen now and only its delivery waits, so a mode or script changed afterwards
// does not affect a pending load.
void SimulatedAdNetworks::RequestLoad(const std::string& network, SimulatedAdKind kind, const std::string& placement,
                                      LoadResult onResult) {
  SimulatedAdTicker::Ensure();
  const SimulatedAdBehaviour behaviour = Settings().For(network, placement);
  SimulatedLoadOutcome outcome;
  // A script wins over the mode, and the mode wins over the configured fill rate.
  if (auto scripted = TakeScript(State().loadScripts, network, placement)) {
    outcome = *scripted;
  } else {
    const SimulatedAdMode mode = Mode(network);
    const bool fills = mode == SimulatedAdMode::AlwaysFill  ? true
                       : mode == SimulatedAdMode::NeverFill ? false
                                                            : Draw(behaviour.fillRate);
    outcome.kind = fills ? SimulatedLoadOutcome::Kind::Fill : SimulatedLoadOutcome::Kind::NoFill;
  }
  // The callback is never called in this case, though the script entry has been used up.
  if (outcome.kind == SimulatedLoadOutcome::Kind::NoAnswer) return;
  const bool filled = outcome.kind == SimulatedLoadOutcome::Kind::Fill;
  DeliverAfter(network, behaviour.loadSeconds,
               [network, kind, placement, filled, error = outcome.error, onResult = std::move(onResult)] {
                 // The ad is the network's from the moment it says so.
                 if (filled) State().loaded.insert({network, kind, placement});
                 // Runs after the insertion above, so a callback that asks IsLoaded gets true. The
                 // error text is passed only when the load did not fill.
                 if (onResult) onResult(filled, filled ? std::string() : error);
               });
}

bool SimulatedAdNetworks::IsLoaded(const std::string& network, SimulatedAdKind kind, const std::string& placement) {
  return State().loaded.contains({network, kind, placement});
}

// Marks the ad as loaded at once, with no timer and no load callback.
void SimulatedAdNetworks::PutLoaded(const std::string& network, SimulatedAdKind kind, const std::string& placement) {
  State().loaded.insert({network, kind, placement});
}

// Nobody is told; the owner finds out through IsLoaded or a failed show.
void SimulatedAdNetworks::Expire(const std::string& network, SimulatedAdKind kind, const std::string& placement) {
  State().loaded.erase({network, kind, placement});
}

void SimulatedAdNetworks::Show(const std::string& network, SimulatedAdKind kind, const std::string& placement,
                               SimulatedShowEvents events) {
  SimulatedAdTicker::Ensure();
  Core& core = State();
  const SimulatedAdBehaviour behaviour = Settings().For(network, placement);
  // Erasing is both the check and the use: one load allows one show, even if that show then fails.
  if (!core.loaded.erase({network, kind, placement})) {
    // The failure goes through the timers even with no delay, so the caller's Show returns before
    // its failure handler runs.
    DeliverAfter(network, 0.0, [events] {
      if (events.failed) events.failed("no ad is loaded for the placement");
    });
    return;
  }
  SimulatedShowOutcome outcome;
  if (auto scripted = TakeScript(core.showScripts, network, placement)) {
    outcome = *scripted;
  } else if (Draw(behaviour.showFailRate)) {
    // Only the kind is set, so a drawn failure carries the outcome's default error text.
    outcome.kind = SimulatedShowOutcome::Kind::ShowFails;
  }
  if (outcome.kind == SimulatedShowOutcome::Kind::ShowFails) {
    DeliverAfter(network, 0.0, [events, error = outcome.error] {
      if (events.failed) events.failed(error);
    });
    return;
  }
  // Counts shows that reach the screen; the failures above return earlier.
  ++core.shown;
  SimulatedAdScreen::Open(network, kind, placement, behaviour, outcome, std::move(events));
}

void SimulatedAdNetworks::Deliver(const std::string& network, const std::function<void()>& event) {
  if (!event) return;
  if (State().mainThreadNetworks.contains(network)) {
    event();
    return;
  }
  // The event gets a thread of its own, but the caller waits for it, so the two do not run side by
  // side. The event must not wait for the calling thread, or both would hang.
  std::thread sdkThread(event);
  sdkThread.join();
}

void SimulatedAdNetworks::DeliverAfter(const std::string& network, double seconds, std::function<void()> event) {
  SimulatedAdTicker::Ensure();
  Core& core = State();
  std::lock_guard lock(core.timersLock);
  core.timers.push_back({engine::Time::Realtime() + seconds, core.nextOrder++, network, std::move(event)});
}

// Runs the timers that are due at the time read on entry, one by one, searching the list again
// after each because an event may add or clear timers.
void SimulatedAdNetworks::Step() {
  Core& core = State();
  const double now = engine::Time::Realtime();
  while (true) {
    Timer next;
    {
      std::lock_guard lock(core.timersLock);
      auto earliest = core.timers.end();
      for (auto it = core.timers.begin(); it != core.timers.end(); ++it) {
        if (it->due > now) continue;
        // Earliest due time first, then lowest order: with due and order 5.0/3, 5.0/4 and 4.5/9,
        // the run is 9, 3, 4.
        if (earliest == core.timers.end() || std::tie(it->due, it->order) < std::tie(earliest->due, earliest->order)) {
          earliest = it;
        }
      }
      if (earliest == core.timers.end()) return;
      // Moved out and erased before it runs, so the event cannot be delivered twice.
      next = std::move(*earliest);
      core.timers.erase(earliest);
    }
    // The lock is released by now. Held here, it would hang an SDK thread that queues a timer
    // while this thread waits to join it; being recursive helps only within one thread.
    Deliver(next.network, next.event);
  }
}

// Applies from the next delivery on, including timers already queued, because Deliver checks the
// set when it runs.
void SimulatedAdNetworks::SetMainThreadDelivery(const std::string& network, bool mainThread) {
  if (mainThread) {
    State().mainThreadNetworks.insert(network);
  } else {
    State().mainThreadNetworks.erase(network);
  }
}

// Outcomes queue up per placement and are used in the order given; once they run out, the mode and
// fill rate decide again.
void SimulatedAdNetworks::ScriptLoad(const std::string& network, const std::string& placement,
                                     SimulatedLoadOutcome outcome) {
  State().loadScripts[{network, placement}].push_back(std::move(outcome));
}

void SimulatedAdNetworks::ScriptShow(const std::string& network, const std::string& placement,
                                     SimulatedShowOutcome outcome) {
  State().showScripts[{network, placement}].push_back(std::move(outcome));
}

void SimulatedAdNetworks::Note(const std::string& network, const std::string& line) {
  engine::Log::Info("Simulated " + network + " SDK: " + line);
  State().notes[network].push_back(line);
}

// Returns a copy, so later notes do not change it; a network without notes gives an empty list.
std::vector<std::string> SimulatedAdNetworks::Notes(const std::string& network) {
  const auto found = State().notes.find(network);
  return found != State().notes.end() ? found->second : std::vector<std::string>{};
}

int SimulatedAdNetworks::ShownCount() { return State().shown; }

// Pending timers are dropped without running, so their callbacks never come.
void SimulatedAdNetworks::Reset() {
  Core& core = State();
  std::lock_guard lock(core.timersLock);
  core.settings.reset();
  core.modes.clear();
  core.loaded.clear();
  core.loadScripts.clear();
  core.showScripts.clear();
  core.notes.clear();
  core.timers.clear();
  core.shown = 0;
  // Seeding with the starting value makes the same sequence of draws repeat after each reset.
  core.random.seed(20260101u);
}

}  // namespace platform
