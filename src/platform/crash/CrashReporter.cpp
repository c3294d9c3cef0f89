/*
 * Collects logged exceptions as reports and tracks whether a session is open, all in one
 * process-wide state. Start subscribes to the engine's log and keeps the token that Reset needs to
 * unsubscribe. Sessions do not depend on listening: they can begin and end whether or not Start
 * has run.
 */
#include "platform/crash/CrashReporter.h"

#include "engine/core/Log.h"

namespace platform {
namespace {

struct ReporterState {
  bool started = false;
  bool inSession = false;
  int sessionsBegun = 0;
  engine::DelegateToken logToken;
  std::vector<CrashReporter::Report> reports;
};

ReporterState& State() {
  static ReporterState state;
  return state;
}

}  // namespace

void CrashReporter::Start() {
  ReporterState& state = State();
  if (state.started) return;
  state.started = true;
  state.logToken =
      engine::Log::OnMessage().Add([](engine::LogType type, const std::string& message, const std::string& stack) {
        if (type != engine::LogType::Exception) return;
        auto& reports = State().reports;
        // Room is made before the append, so the list never passes kMaxReports.
        if (reports.size() >= kMaxReports) reports.erase(reports.begin());
        reports.push_back({message, stack});
      });
}

bool CrashReporter::IsStarted() { return State().started; }

void CrashReporter::BeginSession() {
  State().inSession = true;
  ++State().sessionsBegun;
}

void CrashReporter::EndSessionCleanly() { State().inSession = false; }

bool CrashReporter::InSession() { return State().inSession; }

int CrashReporter::SessionsBegun() { return State().sessionsBegun; }

const std::vector<CrashReporter::Report>& CrashReporter::Reports() { return State().reports; }

void CrashReporter::Reset() {
  ReporterState& state = State();
  // Must come before the state is replaced, which would lose the token needed to unsubscribe.
  if (state.logToken) engine::Log::OnMessage().Remove(state.logToken);
  state = ReporterState{};
}

}  // namespace platform
