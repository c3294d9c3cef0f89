#pragma once

#include <optional>
#include <string>

// The texts of a share post, from the remote configuration's
// "share_content" object (kept as JSON text in CommonDataManager). Each
// field may be missing.
struct ShareContent {
  std::optional<std::string> imageUrl;
  std::optional<std::string> linkUrl;
  std::optional<std::string> title;
  std::optional<std::string> content;
  std::optional<std::string> quote;
  std::optional<std::string> referenceTxt;

  // The record of that JSON text; nullopt when it is empty, not JSON or not
  // an object. A field that is not a text counts as missing.
  static std::optional<ShareContent> Parse(const std::string& text);
  // The built-in post, whose links use the [share] settings.
  static ShareContent Defaults();
  // What the plane-unlock share posts: the saved remote texts where present,
  // the defaults elsewhere; the picture and page links only when they are
  // https on an allowed share host (ShareSettings), else their defaults.
  static ShareContent ForUnlockShare(const std::string& savedText);
};
