/*
 * Drives a Runtime frame by frame with a fixed delta and no window. Step advances the fake clock,
 * runs one frame and then plays out the system screens requested by then, with the app paused. Tap
 * and Drag are built from the queued input calls and Step, so each event gets a frame of its own.
 * Time moves only through these calls, which keeps the optional fake clock in step with the
 * runtime's realtime.
 */
#include "engine/host/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/MotionModule.h"
#include "engine/input/InputSystem.h"
#include "engine/host/SystemScreens.h"
#include "engine/resource/DataFolder.h"
#include "engine/routine/MainThread.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiModule.h"

namespace engine {

HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(std::move(options)) {
  // The data root and the clock are put in place before the runtime and its modules are built.
  if (!options_.dataDir.empty()) DataFolder::SetRoot(options_.dataDir);
  if (options_.clock) DeviceClock::Install(options_.clock);
  runtime_ = std::make_unique<Runtime>();
  UiModule::Install(*runtime_);
  MotionModule::Install(*runtime_);
}

HeadlessHost::~HeadlessHost() {
  // Quit needs a live runtime, so it comes before the reset; the process-wide queues are cleared
  // last, so nothing left in them reaches a later host.
  Quit();
  runtime_.reset();
  MainThread::Clear();
  SystemScreens::Clear();
}

bool HeadlessHost::Boot(const std::string& startScene) { return runtime_->Scenes().LoadSceneNow(startScene); }

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames && !runtime_->HasQuit(); ++i) {
    // A paused app runs no frames, so the remaining steps are dropped rather than delayed.
    if (runtime_->IsPaused()) return;
    if (options_.clock) options_.clock->AdvanceSeconds(options_.frameDelta);
    runtime_->Frame(options_.frameDelta);
    RunSystemScreens();
  }
}

void HeadlessHost::RunSystemScreens() {
  // Loops because a screen's callbacks may ask for another screen, which then runs before the next
  // frame.
  while (!runtime_->HasQuit()) {
    std::optional<SystemScreen> screen = SystemScreens::TakeNext();
    if (!screen) return;
    runtime_->Pause();
    SystemScreens::SetShowing(&*screen);
    // The screen's span passes in steps: its own moments and its scripted
    // presses, in order of time, each with realtime advanced to it.
    double at = 0.0;
    // Takes a time on the screen's own scale and advances by the difference: from 1.0 to 2.5 adds
    // 1.5 seconds. Times already reached add nothing.
    const auto advanceTo = [&](double seconds) {
      if (seconds <= at) return;
      runtime_->AdvanceRealtime(seconds - at);
      if (options_.clock) options_.clock->AdvanceSeconds(seconds - at);
      at = seconds;
    };
    const auto step = [&] {
      if (screen->onStep) screen->onStep(*screen, at);
    };
    struct Moment {
      double seconds;
      const std::string* press;
    };
    std::vector<Moment> moments;
    // Steps at or past the end are left out because the closing step below covers it; a press
    // exactly at the end still counts.
    for (double seconds : screen->scriptedSteps) {
      if (seconds < screen->scriptedSeconds) moments.push_back({seconds, nullptr});
    }
    for (const ScriptedPress& press : screen->scriptedPresses) {
      if (press.seconds <= screen->scriptedSeconds) moments.push_back({press.seconds, &press.button});
    }
    // Stable, so a step and a press at the same time keep the order they were added in: the step
    // first.
    std::stable_sort(moments.begin(), moments.end(),
                     [](const Moment& a, const Moment& b) { return a.seconds < b.seconds; });
    // The screen gets its step at time 0 before the observer looks at it.
    step();
    if (options_.onSystemScreen) options_.onSystemScreen(*screen);
    for (const Moment& moment : moments) {
      advanceTo(moment.seconds);
      if (moment.press && screen->onPress) screen->onPress(*moment.press);
      step();
    }
    advanceTo(screen->scriptedSeconds);
    step();
    SystemScreens::SetShowing(nullptr);
    // Runs after the screen has stopped showing but while the app is still paused.
    if (screen->onClosed) screen->onClosed(screen->scriptedChoice);
    runtime_->Resume();
  }
}

void HeadlessHost::RunFor(double seconds) {
  // A part frame counts as a whole one, while the small tolerance absorbs rounding: 30.0000001
  // frames gives 30, and 30.2 gives 31.
  Step(static_cast<int>(std::ceil(seconds / options_.frameDelta - 1e-6)));
}

void HeadlessHost::PauseFor(double seconds) {
  Pause();
  runtime_->AdvanceRealtime(seconds);
  if (options_.clock) options_.clock->AdvanceSeconds(seconds);
  Resume();
}

void HeadlessHost::Pause() { runtime_->Pause(); }
void HeadlessHost::Resume() { runtime_->Resume(); }
void HeadlessHost::Quit() { runtime_->Quit(); }

void HeadlessHost::PointerDown(Vec2 screen) { InputSystem::Ensure(*runtime_).QueuePointer(PointerPhase::Down, screen); }
void HeadlessHost::PointerMove(Vec2 screen) { InputSystem::Ensure(*runtime_).QueuePointer(PointerPhase::Move, screen); }
void HeadlessHost::PointerUp(Vec2 screen) { InputSystem::Ensure(*runtime_).QueuePointer(PointerPhase::Up, screen); }
void HeadlessHost::KeyDown(Key key) { InputSystem::Ensure(*runtime_).QueueKeyDown(key); }
void HeadlessHost::TypeText(std::string utf8) { InputSystem::Ensure(*runtime_).QueueText(std::move(utf8)); }
void HeadlessHost::Scroll(float delta) { InputSystem::Ensure(*runtime_).QueueScroll(delta); }
void HeadlessHost::SetAcceleration(Acceleration reading) { InputSystem::Ensure(*runtime_).SetAcceleration(reading); }

void HeadlessHost::Tap(Vec2 screen) {
  PointerDown(screen);
  Step();
  PointerUp(screen);
  Step();
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, int moveFrames) {
  PointerDown(from);
  Step();
  for (int i = 1; i <= moveFrames; ++i) {
    // Counting from 1 skips the start point, already sent by the press, and ends exactly on `to`;
    // with 10 frames the first move is a tenth of the way. Zero frames skips the loop and its
    // division.
    PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
    Step();
  }
  PointerUp(to);
  Step();
}

}  // namespace engine
