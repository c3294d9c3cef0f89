/*
 * Puts the wrapper's prefix before each message; LogError writes at warning level, not error
 * level.
 */
#include "store/OrvoPurchaseLog.h"

#include "engine/core/Log.h"

namespace OrvoPurchase {

void OrvoPurchaseLog::Log(const std::string& message) { engine::Log::Info("【OrvoPurchase】: " + message); }

void OrvoPurchaseLog::LogError(const std::string& message) { engine::Log::Warning("【OrvoPurchase】: " + message); }

}  // namespace OrvoPurchase
