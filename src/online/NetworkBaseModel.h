#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace OrvoNetwork {

// The envelope of a nested body model, taken when the model is made.
struct NetworkBaseModel {
  std::string client_name;
  std::string client_version;
  std::int64_t timestamp = 0;

  NetworkBaseModel();
  virtual ~NetworkBaseModel() = default;

  // The three envelope keys, then the model's own (WriteFields).
  engine::Json ToJson() const;

 protected:
  virtual void WriteFields(engine::Json& /*body*/) const {}
};

// The envelope with "action" "update_user": the base of the user updates.
struct UpdateUserBaseModel : NetworkBaseModel {
  std::string action = "update_user";

 protected:
  void WriteFields(engine::Json& body) const override;
  // The "user" object of the update.
  virtual engine::Json UserFields() const = 0;
};

}  // namespace OrvoNetwork
