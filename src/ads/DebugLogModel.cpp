/*
 * Turns one ad event into a single rich-text line. BuildLog puts the time and ad type first, adds
 * either the free debug text or the stage with its network and placement id, and wraps the result
 * in a colour chosen by stage. It reads the other fields as they stand, so they must be filled in
 * before the call.
 */
#include "ads/DebugLogModel.h"

#include <cstdio>

namespace OrvoAdsHelper {

std::string AdLogStageName(AdLogStage stage) {
  switch (stage) {
    case AdLogStage::WillRequest: return "WillRequest";
    case AdLogStage::DidRequest: return "DidRequest";
    case AdLogStage::LoadOK: return "LoadOK";
    case AdLogStage::LoadFailed: return "LoadFailed";
    case AdLogStage::PlayOK: return "PlayOK";
    case AdLogStage::PlayFailed: return "PlayFailed";
    case AdLogStage::Impression: return "Impression";
    case AdLogStage::Click: return "Click";
    case AdLogStage::Close: return "Close";
    case AdLogStage::DEBUG: return "DEBUG";
  }
  // Reached only by a value outside the listed stages, such as one cast from an integer.
  return "DEBUG";
}

std::string DebugLogModel::FormatTime(const engine::CivilTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d:%03d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return text;
}

void DebugLogModel::BuildLog(const engine::CivilTime& localTime) {
  const std::string head = FormatTime(localTime) + ": " + adType;
  // Reset on each build, so a model reused after a failure does not keep its red.
  textColor = "White";
  std::string body;
  if (status == AdLogStage::DEBUG) {
    body = head + ": " + debugInfo;
  } else {
    body = head + ": " + AdLogStageName(status) + ", " + platform + ", " + placementId;
    if (status == AdLogStage::LoadOK) textColor = "Green";
    if (status == AdLogStage::LoadFailed || status == AdLogStage::PlayFailed) {
      // The error takes a second line inside the same colour tag.
      body += "\n" + error;
      textColor = "Red";
    }
    if (status == AdLogStage::Close) body += hasRewardAfterClosed ? " reward:True" : " reward:False";
  }
  log = "<color=" + textColor + ">" + body + "</color>";
}

}  // namespace OrvoAdsHelper
