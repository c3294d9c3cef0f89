/*
 * Builds a model's JSON in two steps: the envelope values captured at construction, then whatever
 * the derived WriteFields adds to the same object.
 */
#include "online/NetworkBaseModel.h"

#include "online/APIInput.h"

namespace OrvoNetwork {

NetworkBaseModel::NetworkBaseModel()
    : client_name(APIInput::client_name()),
      client_version(APIInput::client_version()),
      timestamp(APIInput::timestamp()) {}

engine::Json NetworkBaseModel::ToJson() const {
  engine::Json body = engine::Json::object();
  body["client_name"] = client_name;
  body["client_version"] = client_version;
  body["timestamp"] = timestamp;
  // Runs after the envelope, so a derived model that writes one of those keys replaces its value.
  WriteFields(body);
  return body;
}

void UpdateUserBaseModel::WriteFields(engine::Json& body) const {
  body["action"] = action;
  body["user"] = UserFields();
}

}  // namespace OrvoNetwork
