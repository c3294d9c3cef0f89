#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/resource/PictureFile.h"

// What the picture cache accepts from the network. Picture addresses come
// from peers (leaderboard rows, the bind answer), so a download goes only to
// https addresses on the picture hosts (the graph host and the game's
// content host, both settings) or to the backend peer of a local run; the
// answer may be at most kMaxBytes and its header may declare at most
// kMaxSide pixels a side, so a small file cannot unpack into a huge picture.
class ProfilePictureRules {
 public:
  static constexpr std::size_t kMaxBytes = 1024 * 1024;
  static constexpr int kMaxSide = 1024;
  static constexpr double kTimeoutSeconds = 10.0;

  static bool IsAllowedAddress(std::string_view url);
  // The size a PNG or JPEG declares in its header; nothing for other bytes
  // or a header cut short.
  static std::optional<engine::PictureSize> DeclaredSize(std::string_view bytes);
  // Why these bytes are refused before decoding; nothing when they may be decoded.
  static std::optional<std::string> RefusalOf(std::string_view bytes);
  // The host of an http(s) address without user part; nothing otherwise.
  static std::optional<std::string> HostOf(std::string_view url);
};
