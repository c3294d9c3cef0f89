#pragma once

#include <string>

// The ads layer's error lines, with the layer's own full-width brackets so
// they stand out in the engine's error log.
class OrvoAdDebug {
 public:
  // "【OrvoAdLog:{network}: VideoSDK】: {text}" to the error log and the video
  // developer notes of the debug log (a network whose SDK cannot start).
  static void LogError(const std::string& network, const std::string& text);
  // "【OrvoAdLog:VideoStrategy】:{text}" to the error log only.
  static void LogVideoStrategyError(const std::string& text);
  // "【OrvoAdLog:InterstitialStrategy】:{text}" to the error log only.
  static void LogInterstitialStrategyError(const std::string& text);
};
