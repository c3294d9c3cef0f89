/*
 * Starts the crash reporter when the engine wakes this component.
 */
#include "platform/crash/CrashReporterInit.h"

#include "platform/crash/CrashReporter.h"

namespace platform {

void CrashReporterInit::Awake() { CrashReporter::Start(); }

}  // namespace platform
