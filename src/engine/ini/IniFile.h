#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An INI text read into sections of key = value pairs. Lines starting with
// ';' or '#' are comments, and so is the rest of a line after " ;". Keys,
// values and section names are trimmed and compared as written (case
// matters). Every value is one line: an indented line is a line of its own,
// not the continuation of the value above. When a key repeats in a section
// the last value wins. Keys before the first section belong to section "".
class IniFile {
 public:
  static IniFile Parse(std::string_view text);

  bool HasSection(std::string_view section) const;
  bool HasKey(std::string_view section, std::string_view key) const;
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetOr(std::string_view section, std::string_view key, std::string_view fallback) const;
  // Sections in the order they first appear.
  const std::vector<std::string>& Sections() const { return sectionOrder_; }

  // The first line (1-based) that is neither a section, a key = value pair,
  // a comment nor blank, or is too long (over 198 characters); 0 when none.
  // Such lines are skipped.
  int FirstBadLine() const { return firstBadLine_; }

 private:
  static int OnPair(void* user, const char* section, const char* key, const char* value);

  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> sections_;
  std::vector<std::string> sectionOrder_;
  int firstBadLine_ = 0;
};

}  // namespace engine
