#include "online/QoEventHelper.h"

void QoEventHelper::InitQOTrack(bool /*ignored*/) {}
