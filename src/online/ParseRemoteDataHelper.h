#pragma once

#include <string>

#include "engine/json/Json.h"

// Applies the remote configuration of a sign-in answer: every value goes to
// its owner, in a fixed order, so that a listener of
// CMD_REMOTE_CONFIG_CALLBACK (posted last, in every case) sees all of them.
//
// Types are strict: a text where a boolean or an integer belongs, a group
// list element that is no number, a "new_ui_is_open" that is neither "true"
// nor "false", an answer that is no JSON or lacks "remote_config" stop the
// parse where they are met. What was applied before stays, nothing after it
// is applied, and one error names the key where it stopped (never a value).
// A missing section or key is no error: its step is skipped, except that
// an answer without switches closes the subscription offer, as a switch
// that does not list the player's group does (the value the last start
// kept gives way to the answer either way).
class ParseRemoteDataHelper {
 public:
  // The "ut" of a money user.
  static constexpr const char* MONEY_USER = "m";

  void FromJson(const std::string& answer);
  // Whether the node is an object with that member.
  static bool JsonDataContainsKey(const engine::Json& node, const std::string& key);

 private:
  void ApplyVideoAndDisplay(const engine::Json& config);
  void ApplyBonus(const engine::Json& config);
  void ApplyMisc(const engine::Json& config);
  void ApplyUiParams(const engine::Json& config);
  void ApplyUser(const engine::Json& root);
  void ApplySwitches(const engine::Json& config);
  void ApplyHighEcpm(const engine::Json& config);

  // The key being applied, for the error that names where a parse stopped.
  std::string currentKey;
};
