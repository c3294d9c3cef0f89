#include "devtools/Debugger.h"

void Debugger::LogInterError(const std::string& /*text*/) {}
