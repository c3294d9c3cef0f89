#include "online/AppsFlyerPlugin.h"

void AppsFlyerPlugin::Init() {}
