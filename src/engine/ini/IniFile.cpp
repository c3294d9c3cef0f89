#include "engine/ini/IniFile.h"

#include <ini.h>

namespace engine {
namespace {

// inih keeps its line buffer on the stack; a longer line would be read as two.
constexpr std::size_t kLongestLine = 198;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

int IniFile::OnPair(void* user, const char* section, const char* key, const char* value) {
  auto& file = *static_cast<IniFile*>(user);
  auto [it, added] = file.sections_.try_emplace(section);
  if (added) file.sectionOrder_.emplace_back(section);
  it->second[key] = value;
  return 1;
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile file;
  // Leading blanks go before inih sees the text, so that no line continues
  // the value of the line above; too long lines are left out and reported.
  std::string prepared;
  prepared.reserve(text.size() + 1);
  std::vector<int> inputLine;  // prepared line -> line of the text
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    std::size_t skip = 0;
    while (skip < line.size() && IsBlank(line[skip])) ++skip;
    line.remove_prefix(skip);
    if (line.size() > kLongestLine) {
      if (file.firstBadLine_ == 0) file.firstBadLine_ = lineNumber;
      line = {};
    }
    prepared.append(line);
    prepared += '\n';
    inputLine.push_back(lineNumber);
    if (end == text.size()) break;
    start = end + 1;
  }
  const int bad = ini_parse_string(prepared.c_str(), &IniFile::OnPair, &file);
  if (bad > 0) {
    const int line = inputLine[static_cast<std::size_t>(bad - 1)];
    if (file.firstBadLine_ == 0 || line < file.firstBadLine_) file.firstBadLine_ = line;
  }
  return file;
}

bool IniFile::HasSection(std::string_view section) const { return sections_.find(section) != sections_.end(); }

bool IniFile::HasKey(std::string_view section, std::string_view key) const { return Get(section, key).has_value(); }

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const auto s = sections_.find(section);
  if (s == sections_.end()) return std::nullopt;
  const auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

std::string IniFile::GetOr(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto value = Get(section, key);
  return value ? *value : std::string(fallback);
}

}  // namespace engine
