/*
 * Builds the full-screen picture that stands for one ad and turns what happens on it into the
 * network's show events. Build fills a system screen and hangs three callbacks on it that share
 * one state: a step delivers the opening once, steps the network core, delivers completion once
 * and then recomputes the text and the close button. The close callback passes on whether
 * completion was reached. Open hands the built screen to the host, while Build alone delivers no
 * event.
 */
#include "platform/ads/SimulatedAdScreen.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/host/SystemScreens.h"

namespace platform {
namespace {

// Rounds up, so the countdown reads 1 until the moment itself: 5 s with 4.2 s gone leaves 0.8 and
// shows 1. Past the moment the difference is negative and is held at 0.
int SecondsLeft(double until, double now) { return static_cast<int>(std::ceil(std::max(0.0, until - now))); }

// What the screen knows while it is up.
struct ShowState {
  std::string network;
  SimulatedAdKind kind;
  SimulatedAdBehaviour behaviour;
  SimulatedShowEvents events;
  bool lostClose = false;
  bool opened = false;
  bool completed = false;
};

// The lines and the close button as they stand `seconds` after the opening.
bool Refresh(engine::SystemScreen& screen, const ShowState& state, double seconds) {
  std::vector<std::string> lines;
  // Stays true for interstitials and completed videos, so a video whose skip time lies beyond its
  // end, say 20 s on a 15 s creative, can still be closed at 15 s.
  bool closeEnabled = true;
  if (state.kind == SimulatedAdKind::Video) {
    lines.push_back("Rewarded video");
    if (state.completed) {
      lines.push_back("Reward earned. You may close the ad.");
    } else {
      lines.push_back("Reward in " + std::to_string(SecondsLeft(state.behaviour.creativeSeconds, seconds)) + " s");
      closeEnabled = seconds >= state.behaviour.skippableAfterSeconds;
      if (!closeEnabled) {
        lines.push_back("Skip in " + std::to_string(SecondsLeft(state.behaviour.skippableAfterSeconds, seconds)) +
                        " s");
      } else {
        lines.push_back("Closing now gives no reward");
      }
    }
  } else {
    lines.push_back("Advertisement");
  }
  // Compared before the move replaces the old lines. The result tells the caller whether the text
  // or the close button differs from what was shown.
  bool changed = lines != screen.lines;
  screen.lines = std::move(lines);
  for (engine::SystemScreenButton& button : screen.buttons) {
    if (button.id == SimulatedAdScreen::kClose && button.enabled != closeEnabled) {
      button.enabled = closeEnabled;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

std::string SimulatedAdScreen::CreativeFor(const std::string& network, SimulatedAdKind kind) {
  return std::string("Atlas/Texture/Common/AdCreative_") + network +
         (kind == SimulatedAdKind::Video ? "" : "_interstitial");
}

engine::SystemScreen SimulatedAdScreen::Build(const std::string& network, SimulatedAdKind kind,
                                              const std::string& placement, const SimulatedAdBehaviour& behaviour,
                                              const SimulatedShowOutcome& outcome, SimulatedShowEvents events) {
  // Shared by pointer because the callbacks run after this call has returned and must see each
  // other's changes: onStep sets completed, onClosed reads it.
  auto state = std::make_shared<ShowState>();
  state->network = network;
  state->kind = kind;
  state->behaviour = behaviour;
  state->events = std::move(events);
  state->lostClose = outcome.kind == SimulatedShowOutcome::Kind::LostClose;
  if (kind == SimulatedAdKind::Interstitial) state->behaviour.skippableAfterSeconds = 0.0;

  engine::SystemScreen screen;
  screen.title = DisplayName(network) + " · " + placement;
  screen.picture = CreativeFor(network, kind);
  screen.buttons = {{kCallToAction, "Install now", false, true}, {kClose, "Close", true, true}};
  screen.dismiss = kClose;
  // The close button is created enabled; this pass at 0 s disables it before the first step when a
  // video has a skip delay.
  Refresh(screen, *state, 0.0);

  // Headless, the show's outcome decides how long the screen stays and how
  // it ends.
  const double end = behaviour.creativeSeconds;
  screen.scriptedChoice = kClose;
  switch (outcome.kind) {
    // Capped at the creative's end: a close scripted for 20 s on a 15 s creative happens at 15 s.
    // The click below is capped in the same way.
    case SimulatedShowOutcome::Kind::ClosedEarly: screen.scriptedSeconds = std::min(outcome.seconds, end); break;
    case SimulatedShowOutcome::Kind::Clicked:
      screen.scriptedPresses.push_back({std::min(outcome.seconds, end), kCallToAction});
      screen.scriptedSeconds = end;
      break;
    default: screen.scriptedSeconds = end; break;
  }
  // Completion is noticed only inside onStep, so the script names the creative's end as a moment
  // to step at.
  screen.scriptedSteps.push_back(end);

  screen.onStep = [state](engine::SystemScreen& shown, double seconds) {
    // The opening goes out before the core is stepped, and Deliver waits for the handler, so it
    // precedes whatever else this step delivers.
    if (!state->opened) {
      state->opened = true;
      SimulatedAdNetworks::Deliver(state->network, state->events.opened);
    }
    // Other networks go on loading while the ad is up.
    SimulatedAdNetworks::Step();
    // Marked before Refresh runs, so the reward line and the enabled close button appear in the
    // step that reports the completion.
    if (!state->completed && seconds >= state->behaviour.creativeSeconds) {
      state->completed = true;
      SimulatedAdNetworks::Deliver(state->network, state->events.completed);
    }
    return Refresh(shown, *state, seconds);
  };
  screen.onPress = [state](const std::string& button) {
    if (button == kCallToAction) SimulatedAdNetworks::Deliver(state->network, state->events.clicked);
  };
  screen.onClosed = [state](const std::string&) {
    // Opening, click and completion have already been delivered as usual; only the final report is
    // dropped.
    if (state->lostClose) return;
    if (state->events.closed) {
      const bool completed = state->completed;
      SimulatedAdNetworks::Deliver(state->network, [closed = state->events.closed, completed] { closed(completed); });
    }
  };
  return screen;
}

void SimulatedAdScreen::Open(const std::string& network, SimulatedAdKind kind, const std::string& placement,
                             const SimulatedAdBehaviour& behaviour, const SimulatedShowOutcome& outcome,
                             SimulatedShowEvents events) {
  engine::SystemScreens::Show(Build(network, kind, placement, behaviour, outcome, std::move(events)));
}

std::string SimulatedAdScreen::DisplayName(const std::string& network) {
  static const std::map<std::string, std::string> names = {
      {"admob", "AdMob"},       {"ironsource", "IronSource"}, {"vendorads", "VendorAds"},
      {"applovin", "AppLovin"}, {"fb_an", "Audience Network"}, {"vungle", "Vungle"},
  };
  const auto found = names.find(network);
  return found != names.end() ? found->second : network;
}

}  // namespace platform
