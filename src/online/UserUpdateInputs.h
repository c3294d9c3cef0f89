#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonText.h"
#include "online/APIInput.h"
#include "online/NetworkBaseModel.h"

namespace OrvoNetwork {

// The "update_user" bodies and the other small bodies of the user resource.
// Each is made when its operation is called, so it carries the values of
// that moment.

// {"user": {"user_name": the stored name}}.
struct Network_ChangeName : UpdateUserBaseModel {
  std::string user_name;
  Network_ChangeName();

 protected:
  engine::Json UserFields() const override { return {{"user_name", user_name}}; }
};

// {"user": {"user_level": the level of the board on screen}}.
struct Model_UpdateLevel : UpdateUserBaseModel {
  std::int32_t user_level = 1;
  Model_UpdateLevel();

 protected:
  engine::Json UserFields() const override { return {{"user_level", user_level}}; }
};

// {"user": {"vip_user": 1 for a member, 0 otherwise}}.
struct Model_UpdateVIP : UpdateUserBaseModel {
  std::int32_t vip_user = 0;

 protected:
  engine::Json UserFields() const override { return {{"vip_user", vip_user}}; }
};

// Inputs that send only their nested model.
template <typename TModel>
class ModelInput : public APIInput {
 public:
  TModel model;
  std::string ToJson() const override { return engine::JsonText::Write(model.ToJson()); }
};

using ChangeNameInput = ModelInput<Network_ChangeName>;
using UpdateLevelInput = ModelInput<Model_UpdateLevel>;
using UpdateVIPInput = ModelInput<Model_UpdateVIP>;
// The VIP daily check-in sends the envelope alone.
using CheckInInput = ModelInput<NetworkBaseModel>;

// The envelope, "action" "bind_sns_account", the social token and platform.
class BindSnsInput : public APIInput {
 public:
  std::string action = "bind_sns_account";
  std::string auth_token;
  std::string sns_name;

 protected:
  void WriteFields(engine::Json& body) const override {
    body["action"] = action;
    body["auth_token"] = auth_token;
    body["sns_name"] = sns_name;
  }
};

// The envelope and "action" "unbind_sns_account".
class UnBindSnsInput : public APIInput {
 public:
  std::string action = "unbind_sns_account";

 protected:
  void WriteFields(engine::Json& body) const override { body["action"] = action; }
};

}  // namespace OrvoNetwork
