#include "online/FacebookLogger.h"

void FacebookLogger::Launch(const std::string& /*text*/) {}
