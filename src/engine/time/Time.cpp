/*
 * Gives static access to the TimeState of the current Runtime. Each call looks that state up again
 * and caches nothing, so the values follow whichever Runtime is current. SetTimeScale is the only
 * function here that writes.
 */
#include "engine/time/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
TimeState& State() { return Runtime::Current().TimeData(); }
}  // namespace

double Time::ScaledTime() { return State().scaledTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::Realtime() { return State().realtime; }
double Time::FixedTime() { return State().fixedTime; }
float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
std::uint64_t Time::FrameCount() { return State().frameCount; }
std::uint64_t Time::FixedStepCount() { return State().fixedStepCount; }
std::uint64_t Time::EndOfFrameCount() { return State().endOfFrameCount; }
float Time::TimeScale() { return State().timeScale; }
// Negative scales are stored as 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }

}  // namespace engine
