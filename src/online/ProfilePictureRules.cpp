/*
 * Decides from plain text and raw bytes whether a picture may be fetched and then decoded.
 * Addresses are compared by host, and pictures are judged by size and header alone, without
 * unpacking a pixel. RefusalOf relies on DeclaredSize, which picks the PNG or JPEG reader by the
 * leading bytes.
 */
#include "online/ProfilePictureRules.h"

#include <cstdint>

#include "engine/net/LoopbackUrl.h"
#include "online/BackendSettings.h"
#include "online/ShareSettings.h"

namespace {

// Reads count bytes, most significant first: 0x04 0x00 gives 1024. There is no bounds check, so
// the caller must know that at + count lies within the bytes.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::optional<engine::PictureSize> PngSize(std::string_view bytes) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  // A side of 2^31 or more turns negative in the cast, which RefusalOf catches with its test for
  // sides of zero or less.
  return engine::PictureSize{static_cast<int>(BigEndian(bytes, 16, 4)), static_cast<int>(BigEndian(bytes, 20, 4))};
}

// Walks the segments from just after the two-byte start marker until a frame header gives the
// size. Each round needs four bytes, the marker and its length.
std::optional<engine::PictureSize> JpegSize(std::string_view bytes) {
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
    const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const std::uint32_t length = BigEndian(bytes, at + 2, 2);
    if (length < 2) return std::nullopt;
    // The frame headers (SOF0..SOF15 but DHT, JPG and DAC) carry the size.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The height ends at offset 6 and the width at offset 8 from the marker, so nine bytes are
      // needed.
      if (at + 9 > bytes.size()) return std::nullopt;
      return engine::PictureSize{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                                 static_cast<int>(BigEndian(bytes, at + 5, 2))};
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan data before any frame header
    // The length counts its own two bytes but not the marker's two: a length of 16 moves on by 18.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ProfilePictureRules::HostOf(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return std::nullopt;
  }
  // The authority ends at the first slash, question mark or hash. A port stays part of the result,
  // so hosts that differ only in port do not match.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  return std::string(authority);
}

bool ProfilePictureRules::IsAllowedAddress(std::string_view url) {
  if (const auto& peer = BackendSettings::LocalPeer()) {
    if (engine::LoopbackUrl::IsLoopback(url) && HostOf(url) == HostOf(*peer)) return true;
  }
  if (!url.starts_with("https://")) return false;
  const auto host = HostOf(url);
  if (!host) return false;
  for (const std::string& allowed : {BackendSettings::GraphHost(), ShareSettings::ContentHost()}) {
    if (allowed.starts_with("https://") && HostOf(allowed) == host) return true;
  }
  return false;
}

std::optional<engine::PictureSize> ProfilePictureRules::DeclaredSize(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return PngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
  return std::nullopt;
}

std::optional<std::string> ProfilePictureRules::RefusalOf(std::string_view bytes) {
  if (bytes.size() > kMaxBytes) return "it is larger than 1 MiB";
  const auto size = DeclaredSize(bytes);
  if (!size) return "it is no PNG or JPEG picture";
  // The limit itself is accepted: 1024 x 1024 passes, 1025 x 10 is refused.
  if (size->width <= 0 || size->height <= 0 || size->width > kMaxSide || size->height > kMaxSide) {
    return "it declares " + std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels";
  }
  return std::nullopt;
}
