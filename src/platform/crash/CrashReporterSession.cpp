/*
 * Ties the reporter's session to this component: waking opens it, quitting closes it.
 */
#include "platform/crash/CrashReporterSession.h"

#include "platform/crash/CrashReporter.h"

namespace platform {

void CrashReporterSession::Awake() { CrashReporter::BeginSession(); }

void CrashReporterSession::OnApplicationQuit() { CrashReporter::EndSessionCleanly(); }

}  // namespace platform
