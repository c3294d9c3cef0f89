/*
 * Supplies what an adapter inherits for each operation it does not override, so a network with one
 * kind of ad needs no stubs for the other. The checks return false, which keeps a caller that asks
 * first away from the empty load and play functions.
 */
#include "ads/OrvoAdTurk.h"

#include "engine/core/Log.h"
#include "engine/text/Placeholders.h"

void OrvoAdTurk::InitVideo(const OrvoVideoInitializationSDK& /*videoConfig*/,
                           const std::vector<std::string>& /*videoPlacementIds*/) {
  // The name comes from the derived adapter's Platform(), so the log tells which network lacks the
  // override.
  engine::Log::Error(engine::Placeholders::Fill(
      "{0} Video is not integrated!!! If you intend it, just ignore this error log", {Platform()}));
}

void OrvoAdTurk::InitInterstitial(const OrvoInterstitialSinglePlatformSDKConfigModel& /*interstitialConfig*/,
                                  const std::vector<std::string>& /*interstitialPlacementIds*/) {
  engine::Log::Error(engine::Placeholders::Fill(
      "{0} Interstitial is not integrated!!! If you intend it, just ignore this error log", {Platform()}));
}

// An adapter whose SDK loads videos by itself, such as the IronSource one, keeps this answer and
// the empty LoadVideo.
bool OrvoAdTurk::CanExplicitLoadVideo(const std::string& /*placement*/) { return false; }
void OrvoAdTurk::LoadVideo(const std::string& /*placement*/) {}
bool OrvoAdTurk::CanPlayVideo(const std::string& /*placement*/) { return false; }
void OrvoAdTurk::PlayVideo(const std::string& /*placement*/) {}
bool OrvoAdTurk::CanExplicitLoadInterstitial(const std::string& /*placement*/) { return false; }
void OrvoAdTurk::LoadInterstitial(const std::string& /*placement*/) {}
bool OrvoAdTurk::CanShowInterstitial(const std::string& /*placement*/) { return false; }
void OrvoAdTurk::ShowInterstitial(const std::string& /*placement*/) {}
