/*
 * Formats ad errors under a fixed prefix for the engine log. Network errors also go to the debug
 * event log, while the two strategy errors don't.
 */
#include "ads/OrvoAdDebug.h"

#include "ads/DebugEventLogManager.h"
#include "engine/core/Log.h"
#include "engine/text/Placeholders.h"

void OrvoAdDebug::LogError(const std::string& network, const std::string& text) {
  // {0} takes the network and {1} the text; both logs get the same line.
  const std::string line = engine::Placeholders::Fill("【OrvoAdLog:{0}: VideoSDK】: {1}", {network, text});
  engine::Log::Error(line);
  OrvoAdsHelper::DebugEventLogManager::Instance().LogDebugInfo(line, true);
}

void OrvoAdDebug::LogVideoStrategyError(const std::string& text) {
  engine::Log::Error(engine::Placeholders::Fill("【OrvoAdLog:VideoStrategy】:{0}", {text}));
}

void OrvoAdDebug::LogInterstitialStrategyError(const std::string& text) {
  engine::Log::Error(engine::Placeholders::Fill("【OrvoAdLog:InterstitialStrategy】:{0}", {text}));
}
