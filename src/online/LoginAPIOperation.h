#pragma once

#include <string>

#include "online/APIOperation.h"
#include "online/UrlEncoding.h"

namespace OrvoNetwork {

// The sign-in: POST "/user/no_user_id" before the first sign-up, else
// "/user/" + the id.
class LoginAPIOperation : public APIOperation {
 public:
  LoginAPIOperation() { method = "POST"; }

  std::string Route() const override {
    return userId.empty() ? "/user/no_user_id" : "/user/" + UrlEncoding::Component(userId);
  }
  void SetRoute(const std::string& /*value*/) override {}

  std::string userId;
};

}  // namespace OrvoNetwork
