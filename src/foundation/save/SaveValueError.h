#pragma once

#include <stdexcept>
#include <string>

// A saved value that cannot be read back as the kind its property asks for
// (not Base64, does not unscramble, not a number). The message names the
// property's key and what went wrong, never the stored or unscrambled text.
// The entry itself is left as it is.
class SaveValueError : public std::runtime_error {
 public:
  SaveValueError(const std::string& key, const std::string& problem)
      : std::runtime_error("Saved value of '" + key + "' is unreadable: " + problem), key_(key), problem_(problem) {}

  const std::string& Key() const { return key_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string key_;
  std::string problem_;
};
