#pragma once

#include <string>

#include "online/APIInput.h"
#include "online/APIOperation.h"
#include "online/PlayerNetworkData.h"
#include "online/UrlEncoding.h"

namespace OrvoNetwork {

// The envelope, "action" "upload_user_data" and "data", this player's
// record as it is when the upload is called.
class PlayerDataUploadInput : public APIInput {
 public:
  std::string action = "upload_user_data";
  PlayerNetworkData data = PlayerNetworkData::OfThisPlayer();

 protected:
  void WriteFields(engine::Json& body) const override {
    body["action"] = action;
    body["data"] = data.ToJson();
  }
};

// Another player's record: GET "/kpx/user/user_data/" + that id, even an
// empty one.
class PlayerDataDownloadOperation : public APIOperation {
 public:
  PlayerDataDownloadOperation() { method = "GET"; }
  std::string Route() const override { return "/kpx/user/user_data/" + UrlEncoding::Component(userId); }
  void SetRoute(const std::string& /*value*/) override {}

  std::string userId;
};

class PlayerDataDownloadInput : public GetInput {
 public:
  std::string action = "download_user_data";
};

}  // namespace OrvoNetwork
