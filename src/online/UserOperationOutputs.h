#pragma once

#include <optional>
#include <string>

#include "online/APIOutput.h"
#include "online/PlayerNetworkData.h"

namespace OrvoNetwork {

// Answers whose callers use only success or failure.
using UpdateLevelOutput = APIOutput;
using UpdateVIPOutput = APIOutput;
using UnBindSnsOutput = APIOutput;
using PlayerDataUploadOutput = APIOutput;
using BossLogOutput = APIOutput;
using CurrencyLogOutput = APIOutput;
using CheckInOutput = APIOutput;

// {"user": {"user_name": ...}}, the name the backend now holds.
struct Network_ChangeNameOutputModel {
  struct User {
    std::string user_name;
  };
  User user;
};

class ChangeNameOutput : public APIOutput {
 public:
  // The record of the answer; an empty one for an empty answer or one that
  // does not read as that record.
  Network_ChangeNameOutputModel User() const;
};

// The answer of a social bind: the bound profile travels as JSON text inside
// "user"."sns_profile". Each accessor reads it once and keeps what it found;
// a profile that does not read logs a warning and gives nullopt.
class BindSnsOutput : public APIOutput {
 public:
  std::optional<std::string> Name() const;
  // The large Graph picture of the profile's id.
  std::optional<std::string> Url() const;

 private:
  void Read() const;
  mutable std::optional<std::string> name;
  mutable std::optional<std::string> url;
};

class PlayerDataDownloadOutput : public APIOutput {
 public:
  // nullopt when the answer does not read as a player record.
  std::optional<PlayerNetworkData> data() const;
};

}  // namespace OrvoNetwork
