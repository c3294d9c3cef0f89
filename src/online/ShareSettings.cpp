/*
 * Loads the share settings from the configuration once, on first use, and keeps them in one record
 * for the rest of the run. The accessors return references into that record, and the link check
 * compares a URL's host with the host list in it. Both sides of that comparison are lowercased, so
 * letter case makes no difference.
 */
#include "online/ShareSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"

namespace {

struct Settings {
  std::string contentHost;
  std::string apiHost;
  std::string shortLink;
  std::vector<std::string> allowedHosts;
};

std::string Trimmed(std::string text) {
  auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() of the reverse iterator points just past the last non-space character, so only the
  // trailing blanks go.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

const Settings& Loaded() {
  static const Settings settings = [] {
    // A missing asset is parsed as empty text, so the lookups below fall back to their defaults.
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText(ShareSettings::kAsset).value_or(""));
    Settings read;
    read.contentHost = ini.GetOr(ShareSettings::kSection, "content_host", "");
    read.apiHost = ini.GetOr(ShareSettings::kSection, "api_host", "");
    read.shortLink = ini.GetOr(ShareSettings::kSection, "short_link", "");
    const std::string hosts = ini.GetOr(ShareSettings::kSection, "allowed_hosts", "");
    std::size_t start = 0;
    // For "a.com, B.com" (12 characters) the passes give "a.com" and "b.com"; in the second no
    // comma is found, so comma becomes 12, start 13, and the loop ends. Empty pieces are dropped.
    while (start <= hosts.size()) {
      const std::size_t comma = std::min(hosts.find(',', start), hosts.size());
      std::string host = Lower(Trimmed(hosts.substr(start, comma - start)));
      if (!host.empty()) read.allowedHosts.push_back(std::move(host));
      start = comma + 1;
    }
    return read;
  }();
  return settings;
}

}  // namespace

const std::string& ShareSettings::ContentHost() { return Loaded().contentHost; }
const std::string& ShareSettings::ApiHost() { return Loaded().apiHost; }
const std::string& ShareSettings::ShortLink() { return Loaded().shortLink; }
const std::vector<std::string>& ShareSettings::AllowedHosts() { return Loaded().allowedHosts; }

bool ShareSettings::IsAllowedLink(const std::string& url) {
  static constexpr std::string_view kScheme = "https://";
  // The size test demands at least one character after the scheme.
  if (url.size() <= kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) return false;
  const std::size_t hostEnd = url.find_first_of("/?#", kScheme.size());
  std::string authority = url.substr(kScheme.size(), hostEnd == std::string::npos ? std::string::npos
                                                                                   : hostEnd - kScheme.size());
  if (authority.find('@') != std::string::npos) return false;
  authority = Lower(authority);
  // Port 443 is the https default, so "a.com:443" is compared as "a.com". Another port keeps its
  // colon, which the character test below refuses.
  if (authority.size() > 4 && authority.ends_with(":443")) authority.resize(authority.size() - 4);
  for (char c : authority) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '.' && c != '-') return false;
  }
  const auto& hosts = AllowedHosts();
  return std::find(hosts.begin(), hosts.end(), authority) != hosts.end();
}
