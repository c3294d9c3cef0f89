/*
 * Produces the content of a share in two layers: built-in defaults that set every member, and a
 * saved JSON text that may replace them one by one. Parsing leaves what it does not find unset,
 * which is how the merge tells a missing member from a given one.
 */
#include "online/ShareContent.h"

#include "engine/json/Json.h"
#include "online/ShareSettings.h"

namespace {

// A value that is not a text counts as missing, while an empty text counts as given and can
// replace a default title.
std::optional<std::string> TextOf(const engine::Json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::optional<ShareContent> ShareContent::Parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // With exceptions switched off, malformed text gives a discarded value, which the object check
  // below turns into nullopt.
  const engine::Json root = engine::Json::parse(text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  ShareContent share;
  share.imageUrl = TextOf(root, "imageUrl");
  share.linkUrl = TextOf(root, "linkUrl");
  share.title = TextOf(root, "title");
  share.content = TextOf(root, "content");
  share.quote = TextOf(root, "quote");
  share.referenceTxt = TextOf(root, "referenceTxt");
  return share;
}

ShareContent ShareContent::Defaults() {
  ShareContent share;
  share.content = "Develope An New Airline!";
  share.title = "To be a captain, find rare plane and develope your airline!";
  share.imageUrl = ShareSettings::ContentHost() + "/TarrowShare/share.png";
  share.linkUrl = ShareSettings::ShortLink();
  share.quote = "Play";
  share.referenceTxt = ShareSettings::ApiHost() + "/kpx/share/tarrow";
  return share;
}

ShareContent ShareContent::ForUnlockShare(const std::string& savedText) {
  ShareContent share = Defaults();
  const std::optional<ShareContent> remote = Parse(savedText);
  if (!remote) return share;
  if (remote->title) share.title = remote->title;
  if (remote->content) share.content = remote->content;
  if (remote->quote) share.quote = remote->quote;
  // Links replace a default only if ShareSettings allows them. Each is judged by itself, so a
  // refused link keeps its default while the other members still apply.
  if (remote->linkUrl && ShareSettings::IsAllowedLink(*remote->linkUrl)) share.linkUrl = remote->linkUrl;
  if (remote->imageUrl && ShareSettings::IsAllowedLink(*remote->imageUrl)) share.imageUrl = remote->imageUrl;
  if (remote->referenceTxt && ShareSettings::IsAllowedLink(*remote->referenceTxt)) {
    share.referenceTxt = remote->referenceTxt;
  }
  return share;
}
