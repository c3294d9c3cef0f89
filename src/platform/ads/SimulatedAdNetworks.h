#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdSettings.h"

namespace platform {

enum class SimulatedAdKind { Video, Interstitial };

// What a tester lets a network do in this run.
enum class SimulatedAdMode { AsConfigured, AlwaysFill, NeverFill };

// The next outcome of a load, scripted by a test.
struct SimulatedLoadOutcome {
  enum class Kind { Fill, NoFill, NoAnswer };
  Kind kind = Kind::Fill;
  std::string error = "no fill";
};

// The next outcome of a show, scripted by a test: how the player (headless,
// the screen's script) and the network end it.
struct SimulatedShowOutcome {
  enum class Kind {
    // Watched to the end, then closed.
    WatchedToEnd,
    // Closed at `seconds`, before the end.
    ClosedEarly,
    // The call to action pressed at `seconds`, then watched to the end.
    Clicked,
    // The network cannot show it: no screen, a failure report.
    ShowFails,
    // Watched to the end and closed, but the network never reports the close.
    LostClose,
  };
  Kind kind = Kind::WatchedToEnd;
  double seconds = 0.0;
  std::string error = "the ad could not be shown";
};

// What the ad's screen reports to the network's SDK while it is up. Each
// runs on the network's delivery thread.
struct SimulatedShowEvents {
  // The screen is up and the creative plays.
  std::function<void()> opened;
  // The creative ran to its end (the reward, for a video).
  std::function<void()> completed;
  // The call to action was pressed.
  std::function<void()> clicked;
  // The player closed the ad; `completed` tells whether it had run to its end.
  std::function<void(bool completed)> closed;
  // The ad could not be shown.
  std::function<void(const std::string& error)> failed;
};

// The core of the simulated ad-network SDKs: the ads each network holds,
// loads that fill (or not) after a latency, shows on the full-screen ad
// screen, and the delivery of every SDK event on the network's own thread
// (or the main thread, for a network that calls back there). The core is
// stepped on the main thread once per frame and while an ad's screen is up;
// a due event goes to a thread of its own and the core waits until its
// handler has returned, so events come from another thread yet land in the
// game's queues at a fixed frame. Times are realtime. Its random draws are
// its own. Main thread only.
class SimulatedAdNetworks {
 public:
  using LoadResult = std::function<void(bool filled, const std::string& error)>;

  // Loads an ad: after the latency, `onResult` on the network's thread
  // (unless the outcome is no answer at all). A fill is held by the network
  // until it is shown.
  static void RequestLoad(const std::string& network, SimulatedAdKind kind, const std::string& placement,
                          LoadResult onResult);
  static bool IsLoaded(const std::string& network, SimulatedAdKind kind, const std::string& placement);
  // The network has an ad for the placement without a load of the game's.
  static void PutLoaded(const std::string& network, SimulatedAdKind kind, const std::string& placement);
  // The network lets the held ad go (it expired).
  static void Expire(const std::string& network, SimulatedAdKind kind, const std::string& placement);
  // Shows the held ad on the ad screen (it pauses the game); a show without
  // an ad fails.
  static void Show(const std::string& network, SimulatedAdKind kind, const std::string& placement,
                   SimulatedShowEvents events);
  // Runs `event` on the network's thread now and waits for it (on the main
  // thread for networks that call back there).
  static void Deliver(const std::string& network, const std::function<void()>& event);
  // Runs `event` on the network's thread `seconds` of realtime from now.
  static void DeliverAfter(const std::string& network, double seconds, std::function<void()> event);
  // Delivers what is due. The ticker calls it every frame.
  static void Step();

  // The network calls back on the main thread (not on a thread of its own).
  static void SetMainThreadDelivery(const std::string& network, bool mainThread);

  static const SimulatedAdSettings& Settings();
  static void UseSettings(SimulatedAdSettings settings);
  static void SetMode(const std::string& network, SimulatedAdMode mode);
  static SimulatedAdMode Mode(const std::string& network);
  static const char* ModeName(SimulatedAdMode mode);

  // Tests: the next outcomes of a placement's loads and shows, in order.
  static void ScriptLoad(const std::string& network, const std::string& placement, SimulatedLoadOutcome outcome);
  static void ScriptShow(const std::string& network, const std::string& placement, SimulatedShowOutcome outcome);

  // What each SDK was told (consent, keys, test devices, pause states...),
  // one line each, in order.
  static void Note(const std::string& network, const std::string& line);
  static std::vector<std::string> Notes(const std::string& network);

  // The number of ads shown since the start (any network).
  static int ShownCount();
  // Forgets everything (tests).
  static void Reset();
};

}  // namespace platform
