/*
 * Passes the rating request through RateAndroidApp to the native bridge's store call.
 */
#include "social/RateApp.h"

#include "platform/native/NativeBridge.h"
#include "social/RateAndroidApp.h"

void RateApp::RateUs() { AppRating::RateAndroidApp::RateApp(); }

void AppRating::RateAndroidApp::RateApp() { platform::NativeBridge::goToGooglePlayStore(); }
